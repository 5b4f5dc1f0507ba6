"""Everything the course plays: Mandarin speech from recorded syllables, and its own chimes and tunes."""
