#!/usr/bin/env python3
"""Make the course's sounds from content/curriculum.json.

Speech (syllables, letters, words, tone names) is synthesised with espeak-ng's
pinyin voice and written to content/shared/speech/<stem>.ogg together with
content/shared/speech/index.json. The feedback and click sounds are synthesised
with sox alone into content/shared/sounds/.

Needs espeak-ng, sox (with libsox-fmt-all) and oggenc (vorbis-tools).
Same curriculum in, byte-identical files out: run it twice and compare.

Usage: tools/make_sounds.py [--check] [--jobs N]
  --check   validate the curriculum only, write nothing
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CURRICULUM = os.path.join(ROOT, "content", "curriculum.json")
SPEECH_DIR = os.path.join(ROOT, "content", "shared", "speech")
SOUNDS_DIR = os.path.join(ROOT, "content", "shared", "sounds")

# +f3 keeps the tone contours easy to hear; the plain cmn voice would read
# Latin letters as English and reads its own hanzi conversion with English
# digit names, so everything goes through pinyin with tone numbers.
VOICE = "cmn-latn-pinyin+f3"
SPEED = 110          # words per minute; slower than the default for small children
WORD_GAP = 1         # extra gap between the syllables of a word, in 10 ms units
RATE = 22050

# One loudness for every file: speech is evened out by a gentle compander,
# then brought to this RMS level; a limiter keeps peaks below PEAK_DB.
TARGET_RMS_DB = -16.0
PEAK_DB = -1.0
COMPAND = ["compand", "0.005,0.12", "6:-70,-60,-40,-28,-20,-16,0,-8", "-2", "-90", "0.005"]
FADE_IN = 0.008
FADE_OUT = 0.04
OGG_QUALITY = "3"

TONE_MARKS = {
    "a": "āáǎà", "e": "ēéěè", "i": "īíǐì",
    "o": "ōóǒò", "u": "ūúǔù", "ü": "ǖǘǚǜ",
}
SYLLABLE_RE = re.compile(r"^[a-zü]+[1-5]$")


def fail(msg):
    sys.exit("make_sounds: " + msg)


# ---------------------------------------------------------------- curriculum

def mark_syllable(numbered):
    """'lü4' -> 'lǜ'. a or e takes the mark, then the o of ou, else the last vowel."""
    body, tone = numbered[:-1], int(numbered[-1])
    if tone == 5:
        return body
    if "a" in body:
        i = body.index("a")
    elif "e" in body:
        i = body.index("e")
    elif "ou" in body:
        i = body.index("o")
    else:
        vowels = [j for j, ch in enumerate(body) if ch in TONE_MARKS]
        if not vowels:
            raise ValueError(numbered)
        i = vowels[-1]
    return body[:i] + TONE_MARKS[body[i]][tone - 1] + body[i + 1:]


def stem_of(numbered):
    # file names stay ASCII: ü is written v, as on pinyin keyboards
    return numbered.replace("ü", "v").replace(" ", "_")


def check_item(where, item, errors, want_tone=False):
    numbered = item.get("numbered", "")
    parts = numbered.split(" ")
    if not numbered or not all(SYLLABLE_RE.match(p) for p in parts):
        errors.append(f"{where}: bad numbered pinyin {numbered!r}")
        return
    pinyin = item.get("pinyin", "")
    if unicodedata.normalize("NFC", pinyin) != pinyin:
        errors.append(f"{where}: {pinyin!r} is not NFC")
    try:
        expect = " ".join(mark_syllable(p) for p in parts)
    except ValueError:
        errors.append(f"{where}: no vowel in {numbered!r}")
        return
    if pinyin != expect:
        errors.append(f"{where}: pinyin {pinyin!r} does not match {numbered!r} (want {expect!r})")
    if want_tone and item.get("tone") != int(numbered[-1]):
        errors.append(f"{where}: tone {item.get('tone')!r} does not match {numbered!r}")
    if item.get("sound") != stem_of(numbered):
        errors.append(f"{where}: sound {item.get('sound')!r}, want {stem_of(numbered)!r}")


def load_curriculum():
    with open(CURRICULUM, encoding="utf-8") as f:
        cur = json.load(f)
    errors = []
    chain = {5, 9, 12, 17, 22, 26, 30, 34, 39}
    lessons = cur.get("lessons", [])
    if [l.get("number") for l in lessons] != list(range(1, 40)):
        errors.append("lessons must be numbered 1 to 39 in order")
    for l in lessons:
        n = l.get("number")
        kind = "game-chain" if n in chain else "menu"
        if l.get("kind") != kind:
            errors.append(f"lesson {n}: kind should be {kind}")
        if not l.get("title") or not l.get("letters"):
            errors.append(f"lesson {n}: needs a title and letters")
        syl, words = l.get("syllables", []), l.get("words", [])
        if not 4 <= len(syl) <= 12:
            errors.append(f"lesson {n}: {len(syl)} syllables, want 4 to 12")
        if not 2 <= len(words) <= 6:
            errors.append(f"lesson {n}: {len(words)} words, want 2 to 6")
        for i, s in enumerate(syl):
            if " " in s.get("numbered", ""):
                errors.append(f"lesson {n} syllable {i + 1}: more than one syllable")
            check_item(f"lesson {n} syllable {i + 1}", s, errors, want_tone=True)
        for i, w in enumerate(words):
            check_item(f"lesson {n} word {i + 1}", w, errors)
            if not w.get("hanzi") or not w.get("english"):
                errors.append(f"lesson {n} word {i + 1}: needs hanzi and english")
            elif len(w["hanzi"]) != len(w["numbered"].split()):
                errors.append(f"lesson {n} word {i + 1}: one syllable per character")
    tones = cur.get("tone_names", [])
    if [t.get("tone") for t in tones] != [1, 2, 3, 4]:
        errors.append("tone_names must list tones 1 to 4")
    for t in tones:
        check_item(f"tone name {t.get('tone')}", t, errors)
    letters = {x.get("letter") for x in cur.get("letter_sounds", [])}
    for x in cur.get("letter_sounds", []):
        check_item(f"letter {x.get('letter')}", x, errors)
    for l in lessons:
        for ch in l.get("letters", []):
            if ch not in letters:
                errors.append(f"lesson {l.get('number')}: letter {ch!r} has no entry in letter_sounds")
    if errors:
        fail("curriculum has errors:\n  " + "\n  ".join(errors))
    return cur


def speech_items(cur):
    """stem -> (numbered text to speak, sorted kinds)."""
    items = {}

    def add(kind, item):
        stem, text = item["sound"], item["numbered"]
        if stem in items and items[stem][0] != text:
            fail(f"sound {stem} is used for {items[stem][0]!r} and {text!r}")
        items.setdefault(stem, (text, set()))[1].add(kind)

    for t in cur["tone_names"]:
        add("tone_name", t)
    for x in cur["letter_sounds"]:
        add("letter", x)
    for l in cur["lessons"]:
        for s in l["syllables"]:
            add("syllable", s)
        for w in l["words"]:
            add("word", w)
    return {k: (v[0], sorted(v[1])) for k, v in sorted(items.items())}


# ---------------------------------------------------------------- audio

def run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)
    if r.returncode != 0:
        fail(f"{cmd[0]} failed ({' '.join(cmd)}):\n{r.stderr.decode(errors='replace')}")
    return r


def sox(*args):
    # -R: fixed seeds; -D: no dither, so silence stays silent and output is stable
    return run(["sox", "-R", "-D", "-V1", *args])


def levels(path):
    """(rms dB, peak dB, seconds) of a wav file."""
    err = sox(path, "-n", "stats").stderr.decode()
    def field(name):
        m = re.search(rf"^{name}\s+(-?[\d.]+|-inf)", err, re.M)
        if not m:
            fail(f"no '{name}' in sox stats of {path}")
        return float(m.group(1)) if m.group(1) != "-inf" else -200.0
    return field("RMS lev dB"), field("Pk lev dB"), field("Length s")


def even_out(src, dst, tmp):
    """Trim, level, fade: the shared finishing of every sound."""
    shaped = os.path.join(tmp, "shaped.wav")
    effects = ["highpass", "60", *COMPAND]
    # trim after the compander, whose look-ahead adds a few ms of silence in front
    effects += ["silence", "1", "0.004", "-55d", "reverse", "silence", "1", "0.004", "-55d", "reverse"]
    sox(src, "-r", str(RATE), "-c", "1", "-b", "16", shaped, *effects)
    if levels(shaped)[0] < -90:
        fail(f"{src} is silent")
    level_to(shaped, dst, TARGET_RMS_DB, tmp,
             ["fade", "q", str(FADE_IN), "-0", str(FADE_OUT)])


def level_to(src, dst, target_db, tmp, tail=()):
    """Bring src to target_db RMS with peaks below PEAK_DB.

    The limiter of `gain -l` flattens loud peaks and so takes some RMS with it;
    measuring again and correcting converges within a pass or two.
    """
    cur = src
    for step in range(4):
        rms, _, _ = levels(cur)
        if abs(rms - target_db) < 0.25:
            break
        nxt = os.path.join(tmp, f"lvl{step}.wav")
        sox(cur, nxt, "gain", "-l", f"{target_db - rms:.2f}")
        cur = nxt
    sox(cur, "-r", str(RATE), "-c", "1", "-b", "16", dst, *tail)
    # the limiter may leave a stray sample near full scale; pull those back
    _, peak, _ = levels(dst)
    if peak > PEAK_DB:
        fixed = dst + ".pk.wav"
        sox(dst, fixed, "gain", f"{PEAK_DB - peak:.2f}")
        os.replace(fixed, dst)


def encode(wav, ogg_tmp, stem):
    # a serial taken from the name keeps streams distinct and output repeatable
    serial = str(zlib.crc32(stem.encode()) & 0x7FFFFFFF)
    run(["oggenc", "-Q", "-q", OGG_QUALITY, "--serial", serial, "-o", ogg_tmp, wav])


def install(tmp_file, final):
    """Replace final only when its bytes change, so unchanged files keep their times."""
    with open(tmp_file, "rb") as f:
        data = f.read()
    if os.path.exists(final):
        with open(final, "rb") as f:
            if f.read() == data:
                return False
    os.replace(tmp_file, final)
    return True


def check_reading(text):
    """espeak-ng must read every syllable as pinyin, without switching to English."""
    phon = run(["espeak-ng", "-q", "-v", VOICE, "-x", text]).stdout.decode().strip()
    if "(" in phon or len(re.findall(r"\d+", phon)) != len(text.split()):
        fail(f"espeak-ng does not read {text!r} as pinyin: {phon}")


def make_speech(stem, text):
    check_reading(text)
    with tempfile.TemporaryDirectory(prefix="snd-") as tmp:
        raw = os.path.join(tmp, "raw.wav")
        run(["espeak-ng", "-v", VOICE, "-s", str(SPEED), "-g", str(WORD_GAP), "-w", raw, text])
        done = os.path.join(tmp, "done.wav")
        even_out(raw, done, tmp)
        _, _, seconds = levels(done)
        ogg = os.path.join(tmp, "out.ogg")
        encode(done, ogg, stem)
        changed = install(ogg, os.path.join(SPEECH_DIR, stem + ".ogg"))
    return stem, round(seconds, 3), changed


# Feedback sounds: pure synthesis, nothing recorded.
def bell(tmp, name, freq, length):
    """A bell-like note: fundamental, a soft octave and a faint inharmonic partial, decaying."""
    parts = []
    for i, (mult, vol) in enumerate([(1.0, 1.0), (2.0, 0.35), (2.76, 0.12)]):
        p = os.path.join(tmp, f"{name}-{i}.wav")
        sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", p,
            "synth", str(length), "sine", f"{freq * mult:.2f}", "vol", str(vol * 0.3))
        parts.append(p)
    mixed = os.path.join(tmp, f"{name}.wav")
    sox("-m", *parts, mixed, "fade", "l", "0.004", str(length), f"{length - 0.01:.3f}")
    return mixed


def make_dui(tmp):
    # C6 E6 G6 rising, each note entering 0.11 s after the one before
    notes = []
    for i, (f, delay) in enumerate([(1046.50, 0.0), (1318.51, 0.11), (1567.98, 0.22)]):
        n = bell(tmp, f"dui{i}", f, 0.42)
        d = os.path.join(tmp, f"dui{i}-d.wav")
        sox(n, d, "pad", str(delay))
        notes.append(d)
    raw = os.path.join(tmp, "dui-raw.wav")
    sox("-m", *notes, raw)
    return raw


def make_cuo(tmp):
    # a soft low "boop" gliding down, no sharp edges
    a = os.path.join(tmp, "cuo-a.wav")
    b = os.path.join(tmp, "cuo-b.wav")
    sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", a, "synth", "0.42", "sine", "330/196", "vol", "0.4")
    sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", b, "synth", "0.42", "sine", "660/392", "vol", "0.08")
    raw = os.path.join(tmp, "cuo-raw.wav")
    sox("-m", a, b, raw, "fade", "h", "0.04", "0.42", "0.22")
    return raw


def make_click(tmp):
    # a short wooden tick: two quick sines that die away within 30 ms
    a = os.path.join(tmp, "click-a.wav")
    b = os.path.join(tmp, "click-b.wav")
    sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", a, "synth", "0.03", "sine", "1400", "vol", "0.4")
    sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", b, "synth", "0.03", "sine", "2900", "vol", "0.15")
    raw = os.path.join(tmp, "click-raw.wav")
    sox("-m", a, b, raw, "fade", "q", "0.001", "0.03", "0.027")
    return raw


FEEDBACK = {
    "dui": (make_dui, 0.0),
    "cuo": (make_cuo, -2.0),     # a wrong answer should not sound harsh
    "click": (make_click, -10.0),  # a button click stays in the background
}


def make_feedback():
    os.makedirs(SOUNDS_DIR, exist_ok=True)
    out = []
    for name, (maker, offset) in FEEDBACK.items():
        with tempfile.TemporaryDirectory(prefix="fb-") as tmp:
            raw = maker(tmp)
            lvl = os.path.join(tmp, "done.wav")
            level_to(raw, lvl, TARGET_RMS_DB + offset, tmp)
            seconds = levels(lvl)[2]
            ogg = os.path.join(tmp, "out.ogg")
            encode(lvl, ogg, "fx-" + name)
            changed = install(ogg, os.path.join(SOUNDS_DIR, name + ".ogg"))
            out.append((name, seconds, changed))
    return out


# ---------------------------------------------------------------- main

def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="validate the curriculum only")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()

    cur = load_curriculum()
    items = speech_items(cur)
    if args.check:
        print(f"curriculum ok: {len(items)} distinct speech sounds")
        return
    for tool in ("espeak-ng", "sox", "oggenc"):
        if not shutil.which(tool):
            fail(f"{tool} not found (apt-get install espeak-ng sox libsox-fmt-all vorbis-tools)")

    os.makedirs(SPEECH_DIR, exist_ok=True)
    index, changed = {}, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(make_speech, stem, text) for stem, (text, _) in items.items()]
        for fut in concurrent.futures.as_completed(futures):
            stem, seconds, was_changed = fut.result()
            index[stem] = seconds
            changed += was_changed

    # drop recordings nothing uses any more
    removed = 0
    for name in sorted(os.listdir(SPEECH_DIR)):
        if name.endswith(".ogg") and name[:-4] not in items:
            os.remove(os.path.join(SPEECH_DIR, name))
            removed += 1

    # one entry a line keeps diffs of the index readable
    lines = [json.dumps(stem, ensure_ascii=False) + ": " +
             json.dumps({"text": text, "duration": index[stem], "kinds": kinds}, ensure_ascii=False)
             for stem, (text, kinds) in items.items()]
    tmp_index = os.path.join(SPEECH_DIR, ".index.json.tmp")
    with open(tmp_index, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join(lines) + "\n}\n")
    install(tmp_index, os.path.join(SPEECH_DIR, "index.json"))
    if os.path.exists(tmp_index):
        os.remove(tmp_index)

    fb = make_feedback()
    changed += sum(c for _, _, c in fb)
    print(f"{len(items)} speech sounds, {len(fb)} feedback sounds; "
          f"{changed} changed, {removed} removed")


if __name__ == "__main__":
    main()
