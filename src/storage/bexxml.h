#pragma once

#include <QByteArray>
#include <QIODevice>
#include <memory>
#include <vector>

namespace korvane {

class TBexBinaryStreamData;
class TBexBinaryTag;

namespace detail {
class StreamingXmlWriter;
}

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

// Writes the same XML form piece by piece, for a document that hands over
// its tree one part at a time (so its whole tree never has to exist): the
// root with its header strings and attributes, then its children, each
// either whole (WriteTag) or opened with its attributes (BeginTag), given
// its children and closed (EndTag). Every Begin says how many children will
// follow; the last EndTag closes the root and flushes. An unregistered
// derived attribute class or a write failure raises EBexError (part of the
// form may have been written then).
class TBexXmlWriter {
public:
    explicit TBexXmlWriter(QIODevice *device);
    ~TBexXmlWriter();
    TBexXmlWriter(const TBexXmlWriter &) = delete;
    TBexXmlWriter &operator=(const TBexXmlWriter &) = delete;

    // root's children are not written; children of them will follow.
    void BeginRoot(const TBexBinaryStreamData &root, int children);
    // tag's children are not written; children of them will follow.
    void BeginTag(const TBexBinaryTag &tag, int children);
    void WriteTag(const TBexBinaryTag &tag);
    void EndTag();

private:
    struct Open;
    int Depth() const;
    void Count();
    std::unique_ptr<detail::StreamingXmlWriter> FWriter;
    std::vector<Open> FOpen;
};

// Text of blob bytes in the XML form: the byte count modulo 3 as a digit,
// then every three bytes as four characters of the XXencode alphabet (a last
// short group padded with zero bytes).
QByteArray BexXxEncode(const QByteArray &bytes);

} // namespace korvane
