#pragma once

#include <QString>

namespace korvane {

// Folders of the outside fish encyclopedia, found through its entry in the
// current user's registry. Both are empty unless the entry names the picture
// folder ("Bildverzeichnis") and the installation folder
// ("Installationsverzeichnis"). Folders end in "/".
struct EncyclopediaFolders {
    QString Pictures; // large pictures: Bildverzeichnis + "Zierfischlexikon/large/"
    QString Pages;    // pages: Installationsverzeichnis + "packages/zierfischlexikon/pages/"
};

EncyclopediaFolders encyclopediaFolders();

// Offers to merge the encyclopedia's update files into the fish and
// invertebrate databases when the encyclopedia is installed with its pages
// and pictures and the fish update has neither been merged nor declined for
// good. Yes merges; No asks whether to stop asking, and Yes to that renames
// the update files to "IMP_…". Returns whether the question was asked.
bool offerEncyclopediaMerge();

} // namespace korvane
