"""The shared library: the pieces that so many modules hold that they are written once."""

from . import activity_menu, buttons, feedback, figures, frame


def library():
    return [
        buttons.BACK,
        buttons.PLAY,
        buttons.PAUSE,
        buttons.REPLAY,
        buttons.AGAIN,
        buttons.NEXT,
        buttons.PREVIOUS,
        buttons.UNDO,
        buttons.CLEAR_ALL,
        *(buttons.number_button(number, current) for number in range(1, 6) for current in (False, True)),
        feedback.RIGHT,
        feedback.WRONG,
        figures.guide(),
        frame.SPEAKER_BADGE,
        activity_menu.BACK_CLIP,
        *activity_menu.ACTIVITIES,
    ]
