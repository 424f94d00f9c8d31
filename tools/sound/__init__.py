"""Fogbound's sound kit: synthesis for effects (synth), WAV files (wavfile), written and rendered music (midi)."""
