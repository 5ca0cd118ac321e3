/*
 * Writes the sheet as an SPSS SAV file through the ReadStat library. writeSav runs writeCases with
 * an Output that ReadStat hands back to writeBytes on each chunk, so the device and a failure flag
 * are shared with the callback. ReadStat needs its calls in a set order: the data writer is set,
 * all variables are added, writing begins with the row count, each row is begun, filled and ended,
 * and writing is ended. Every ReadStat error goes through check and becomes a runtime_error.
 */
#include "reports/export/sheetwriters.h"

#include "common/coretext.h"

#include <QIODevice>
#include <memory>
#include <readstat.h>
#include <stdexcept>

namespace korvane::sheetwriters {

namespace {

struct Output {
    QIODevice *Device = nullptr;
    bool Failed = false; // the device refused bytes and knows why
};

// Reports the full length only when the device took every byte; a short write marks Failed and
// returns -1, which ReadStat sees as an error.
ssize_t writeBytes(const void *data, size_t length, void *context) {
    auto *output = static_cast<Output *>(context);
    const qint64 written = output->Device->write(static_cast<const char *>(data), qint64(length));
    if (written == qint64(length))
        return ssize_t(length);
    output->Failed = true;
    return -1;
}

void check(readstat_error_t error) {
    if (error != READSTAT_OK)
        throw std::runtime_error(CoreText::tr("Die SPSS-Datei konnte nicht geschrieben werden: %1")
                                     .arg(QString::fromUtf8(readstat_error_message(error)))
                                     .toStdString());
}

// Declared ahead so writeSav can stand before it.
void writeCases(const TextTable &sheet, Output &output);

// Frees the ReadStat writer on every way out of writeCases, including the exceptions thrown by
// check.
struct WriterFree {
    void operator()(readstat_writer_t *writer) const { readstat_writer_free(writer); }
};

} // namespace

// Every sheet row is one case; the columns are string variables "Spalte1",
// "Spalte2", ... as wide as their longest text (UTF-8 bytes).
void writeSav(const TextTable &sheet, const ExportOptions &, QIODevice &device) {
    Output output{&device};
    try {
        writeCases(sheet, output);
    } catch (const std::runtime_error &) {
        // A device that failed has its own reason, which the save reports.
        if (!output.Failed)
            throw;
    }
}

namespace {

void writeCases(const TextTable &sheet, Output &output) {
    // The writer is freed by WriterFree however writeCases ends.
    const std::unique_ptr<readstat_writer_t, WriterFree> writer(readstat_writer_init());
    check(readstat_set_data_writer(writer.get(), writeBytes));
    // String widths start at 1 byte, so a column with only empty texts still gets a width of at
    // least one.
    std::vector<std::size_t> widths(std::size_t(sheet.columnCount()), 1);
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c)
            widths[std::size_t(c)] =
                std::max(widths[std::size_t(c)], std::size_t(sheet.text(r, c).toUtf8().size()));
    std::vector<readstat_variable_t *> variables;
    for (int c = 0; c < sheet.columnCount(); ++c) {
        const QByteArray name = "Spalte" + QByteArray::number(c + 1);
        readstat_variable_t *variable = readstat_add_variable(
            writer.get(), name.constData(), READSTAT_TYPE_STRING, widths[std::size_t(c)]);
        // A null variable is reported through check as a write error.
        if (!variable)
            check(READSTAT_ERROR_WRITE);
        variables.push_back(variable);
    }
    // output is the context that ReadStat passes to writeBytes with every chunk.
    check(readstat_begin_writing_sav(writer.get(), &output, sheet.rowCount()));
    for (int r = 0; r < sheet.rowCount(); ++r) {
        check(readstat_begin_row(writer.get()));
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QByteArray utf8 = sheet.text(r, c).toUtf8();
            check(readstat_insert_string_value(writer.get(), variables[std::size_t(c)],
                                               utf8.constData()));
        }
        check(readstat_end_row(writer.get()));
    }
    check(readstat_end_writing(writer.get()));
}

} // namespace

} // namespace korvane::sheetwriters
