# The two built-in fonts, taken from Debian font packages with open licences
# (fonts-open-sans, fonts-play): a bold humanist sans and a square technical display face in
# bold, whose dashes and colons stay plain in lap times ("--:--:--") and on 14-pixel buttons.
qx_embed(NAME "Inc/trebucbd.ttf" FILE /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf)
qx_embed(NAME "Inc/goodtime.ttf" FILE /usr/share/fonts/truetype/play/Play-Bold.ttf)
# The fall-back face for every character the two lack (arrows, rarer scripts and signs), drawn
# glyph by glyph in their place: DejaVu Sans Bold (fonts-dejavu-core) covers far more of Unicode.
qx_embed(NAME "Inc/fallback.ttf" FILE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
