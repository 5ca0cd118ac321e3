#pragma once

#include "species/speciesdb.h"

#include <QString>

namespace korvane {

// The file a picture reference of a database record points at, or an empty
// text when there is none:
//  - an empty reference has no picture;
//  - a reference containing "##AQUALEX2##" names a picture of the outside
//    fish encyclopedia, found through its entry in the current user's
//    registry; without that entry there is no picture;
//  - any other reference is a file in the database's picture folder.
QString ResolvePicture(const QString &reference, const QString &pictureFolder);

// The same with the picture folder of each database (from processValues()).
QString PictureFile(const TFishDBitem &item);
QString PictureFile(const TinvertDBitem &item);
QString PictureFile(const TPlantDBitem &item);

// Whether a resolved picture can be shown: the file exists and its
// extension (any case) is ".jpg", ".jpeg" or ".bmp".
bool IsDisplayablePicture(const QString &path);


} // namespace korvane
