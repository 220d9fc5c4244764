"""The means of making a movie: sprites, a stage, effects, a cast, and the cutting room."""
