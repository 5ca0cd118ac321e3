#pragma once

#include <QString>
#include <functional>

namespace korvane {

class TTank;

// Aquarium files of the program's version 3 share the extension of current
// files but not their layout. The loader recognises them by their header
// and hands them to the conversion registered here.

// True when the file starts like a version 3 aquarium file: a 32-bit length
// (ignored), then "KV" and two decimal digits of at most 45.
bool IsVersion3TankFile(const QString &fileName);

// Converts a version 3 file into the document (which it marks as converted);
// returns true on success.
using Version3Converter = std::function<bool(TTank &document, const QString &fileName)>;

// Installs the conversion (an empty function removes it). Without one, every
// version 3 file counts as a failed conversion.
void SetVersion3Converter(Version3Converter converter);
const Version3Converter &CurrentVersion3Converter();

} // namespace korvane
