"""Signal sources, processors and meters shared by the effects and the music."""
