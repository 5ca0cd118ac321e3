#include "storage/bexdump.h"

#include "storage/bexbinarystreamdata.h"
#include "storage/bexxml.h"

#include <QFile>

namespace korvane {

int DumpTaggedFileToXml(const QString &fileName, QIODevice *out, QString &message) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        message = QStringLiteral("cannot open %1: %2").arg(fileName, file.errorString());
        return BexDumpIoError;
    }
    TBexBinaryStreamData tree;
    const int result = tree.LoadFromDevice(&file);
    if (result != bexLoadOk) {
        message = QStringLiteral("load result %1").arg(result);
        return result;
    }
    try {
        SaveToXml(tree, out);
    } catch (const EBexError &error) {
        message = error.Message();
        return BexDumpIoError;
    }
    return 0;
}

} // namespace korvane
