// Feeds arbitrary bytes to the reader of version 3 aquarium files. Whatever
// the bytes, the reader returns one of its results; it keeps every announced
// item when it reports the file as read and fewer when it reports damage;
// and the support listing of the result builds.
#include "legacy/oldtank.h"
#include "legacy/oldtankdump.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    korvane::TOldTank tank;
    const korvane::OldTankReadOutcome outcome = korvane::ReadOldTank(bytes, tank, {nullptr, false});
    switch (outcome.result) {
    case korvane::OldTankReadResult::Read:
        if (tank.Items.size() != tank.ItemCount || !outcome.message.isEmpty())
            std::abort();
        break;
    case korvane::OldTankReadResult::Damaged:
        // Damage before the items keeps none; damage inside them keeps
        // fewer than announced.
        if (!tank.Items.isEmpty() && tank.Items.size() >= tank.ItemCount)
            std::abort();
        [[fallthrough]];
    case korvane::OldTankReadResult::WrongFormat:
    case korvane::OldTankReadResult::TooNew:
        if (outcome.message.isEmpty())
            std::abort();
        break;
    default:
        std::abort(); // a byte array is always there to read
    }
    if (outcome.result == korvane::OldTankReadResult::TooNew && !tank.Items.isEmpty())
        std::abort();
    (void)korvane::OldTankFields(tank);
    return 0;
}
