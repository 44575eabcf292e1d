#pragma once

#include "sync/views.h"

#include "platform/linepicture.h"

// Binds the line data to the window's two platform::LinePicture controls. The pictures hold, in
// this order, the two axis lines and then every unit's lines in control-number order, so the unit
// lines stand over the axes. Each line is copied with its ends on whole twips (the data's ends are
// whole already: rounding only guards the copy).
namespace vertexsync {

// Index in its picture of an axis line (5, 6 front; 11, 12 side) or of a line of unit 1 to 10
// (front 1-4 and 7-10, side 13-24).
int frontPictureIndex(int unit, int number);
int sidePictureIndex(int unit, int number);
int axisPictureIndex(int number);

// Adds all lines of both drawings to the two empty pictures.
void addViewLines(platform::LinePicture &front, platform::LinePicture &side,
                  const ViewLines &lines);
// Copies one unit's lines into the picture (only lines that changed repaint).
void pushFrontLines(platform::LinePicture &front, const ViewLines &lines, int unit);
void pushSideLines(platform::LinePicture &side, const ViewLines &lines, int unit);
// Copies every line of both drawings.
void pushAllLines(platform::LinePicture &front, platform::LinePicture &side,
                  const ViewLines &lines);

} // namespace vertexsync
