#!/usr/bin/env python3
"""Texture bake: a whole picture bakes to a PNG of its own size at its own path under the content root, is not
rendered again while unchanged, and a broken drawing is reported instead of leaving a picture behind; a loading
picture with a sky also bakes its night, under a night sky with the land in moonlight."""
import pathlib
import struct
import sys
import unittest

from bake_fixture import BakeCase

REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "bake"))

import textures  # noqa: E402

PICTURE = ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="36" viewBox="0 0 64 36">'
           '<rect width="64" height="36" fill="#3A4A68"/><polygon points="0,36 32,10 64,36" fill="#5E8C45"/></svg>')


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


class TextureBake(BakeCase):
    assets = "assets/textures/LightMap"

    def bake(self):
        return self.bake_with(textures)[0]

    def test_a_picture_bakes_at_its_size_and_only_when_changed(self):
        svg = self.src / "assets" / "textures" / "LightMap" / "loading_test.svg"
        svg.write_text(PICTURE)
        self.assertEqual(self.bake(), [])
        png = self.out / "LightMap" / "loading_test.png"
        self.assertEqual(png_size(png), (64, 36))
        png.write_bytes(b"kept")  # an unchanged drawing is not rendered again
        self.assertEqual(self.bake(), [])
        self.assertEqual(png.read_bytes(), b"kept")
        svg.write_text(PICTURE.replace("#5E8C45", "#7FA650"))
        self.assertEqual(self.bake(), [])
        self.assertEqual(png_size(png), (64, 36))

    def test_a_loading_picture_with_a_sky_bakes_its_night_too(self):
        day = ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="36" viewBox="0 0 64 36"><defs>'
               '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7DB4DB"/>'
               '<stop offset="1" stop-color="#D9E4DF"/></linearGradient></defs>'
               '<rect width="64" height="36" fill="url(#sky)"/><rect y="24" width="64" height="12" fill="#7FA650"/></svg>')
        (self.src / "assets" / "textures" / "LightMap" / "loading_day.svg").write_text(day)
        self.assertEqual(self.bake(), [])
        night = self.out / "LightMap" / "loading_day_night.png"
        self.assertEqual(png_size(night), (64, 36))
        text = textures.night_svg(day, "loading_day")
        self.assertIn(textures.SKY_TOP, text)
        self.assertNotIn("#7DB4DB", text)
        self.assertIn('<g filter="url(#moonlight)"><rect y="24"', text)  # the land, not the sky, in moonlight
        self.assertEqual(text, textures.night_svg(day, "loading_day"))  # the same stars every time
        # A picture without a sky of its own has no night.
        self.assertFalse((self.out / "LightMap" / "loading_test_night.png").exists())
        self.assertIsNone(textures.night_svg(PICTURE, "loading_test"))

    def test_a_broken_drawing_is_reported(self):
        (self.src / "assets" / "textures" / "LightMap" / "broken.svg").write_text("<svg")
        errors = self.bake()
        self.assertEqual(len(errors), 1)
        self.assertIn("broken.svg", errors[0])
        self.assertFalse((self.out / "LightMap" / "broken.png").exists())


if __name__ == "__main__":
    unittest.main()
