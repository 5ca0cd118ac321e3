#pragma once

#include <QIODevice>
#include <memory>
#include <vector>

namespace korvane {

class TBexBinaryStreamData;
class TBexBinaryTag;
class TBexWriter;

// Writes the file form of a stored tree (the bytes of
// TBexBinaryStreamData::SaveToDevice) piece by piece, for a document that
// hands over its tree one part at a time: the header and the root with its
// attributes, then its children, each either whole (WriteTag) or opened
// with its attributes (BeginTag), given its children and closed (EndTag).
// Every Begin says how many children will follow; the last EndTag flushes.
// An unregistered derived attribute class or a write failure raises
// EBexError (part of the form may have been written then).
class TBexBinaryTreeWriter {
public:
    explicit TBexBinaryTreeWriter(QIODevice *device);
    ~TBexBinaryTreeWriter();
    TBexBinaryTreeWriter(const TBexBinaryTreeWriter &) = delete;
    TBexBinaryTreeWriter &operator=(const TBexBinaryTreeWriter &) = delete;

    // root's children are not written; children of them will follow.
    void BeginRoot(const TBexBinaryStreamData &root, int children);
    // tag's children are not written; children of them will follow.
    void BeginTag(const TBexBinaryTag &tag, int children);
    void WriteTag(const TBexBinaryTag &tag);
    void EndTag();

private:
    struct Open {
        int children;
        int written;
    };
    void Head(const TBexBinaryTag &tag, int children);
    void Count();
    std::unique_ptr<TBexWriter> FWriter;
    std::vector<Open> FOpen;
};

} // namespace korvane
