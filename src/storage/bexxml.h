#pragma once

#include <QByteArray>
#include <QIODevice>

namespace korvane {

class TBexBinaryStreamData;

// Writes the XML form of a stored tree (ISO-8859-1 text with a declaration
// naming "Latin1") and appends it to device, streamed element by element
// through a small buffer (memory does not grow with the tree). The tree is
// checked first: an unregistered derived attribute class raises EBexError
// and the device receives nothing; a write failure raises EBexError.
void SaveToXml(const TBexBinaryStreamData &tree, QIODevice *device);
QByteArray SaveToXmlBytes(const TBexBinaryStreamData &tree);
// The same bytes built as a whole pugixml document first (the reference the
// streamed form is held to; needs memory many times the file size).
QByteArray SaveToXmlBytesDom(const TBexBinaryStreamData &tree);

// Text of blob bytes in the XML form: the byte count modulo 3 as a digit,
// then every three bytes as four characters of the XXencode alphabet (a last
// short group padded with zero bytes).
QByteArray BexXxEncode(const QByteArray &bytes);

} // namespace korvane
