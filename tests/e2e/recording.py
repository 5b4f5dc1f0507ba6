"""What the program has really mixed, as SDL's disk audio driver writes it."""

import math

from tools.voice import audio

# A play begins with a buffer of the sound device, whose length is a multiple of this.
_GRAIN = 256
_EVERY = 37  # of the samples, only so many apart are compared


class Recording:
    def __init__(self, path):
        self._path = path
        self._searched = 0
        self.environment = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(path)}

    def goes_on_to(self, utterance):
        """Whether those samples were played, whole and alone, after the ones found last."""
        with self._path.open("rb") as file:
            file.seek(2 * self._searched)
            pcm = file.read()
        mixed = audio.from_pcm(pcm[:len(pcm) // 2 * 2])
        wanted = utterance[::_EVERY]
        for start in range(0, len(mixed) - len(utterance), _GRAIN):
            self._searched += _GRAIN
            if math.dist(mixed[start:start + len(utterance):_EVERY], wanted) < 0.05 * math.hypot(*wanted):
                return True
        return False
