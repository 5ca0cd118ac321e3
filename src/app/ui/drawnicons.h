#pragma once

namespace korvane::ui {

// The program's SVG icons drawn at build time at the size each drawing is
// made for (tools/drawicons), exactly as the icon engine would draw them.
struct DrawnIcon {
    const char *file; // the icon's resource name, ":/icons/22/document-open.svg"
    int width;        // the drawing's own size
    int height;
    const unsigned char *pixels; // premultiplied ARGB, 32 bits a pixel, rows without a gap
};

// Every drawn icon; the table ends with an entry whose file is null.
extern const DrawnIcon drawnIconTable[];

} // namespace korvane::ui
