// Feeds arbitrary bytes to the chicken file reader: it must come back with a
// chicken or a refusal, never crash, hang or read past what it needs.

#include "core/mods.h"
#include "persist/chickenfile.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Ridezuz before;
    before.name = QStringLiteral("unchanged");
    Ridezuz chicken = before;
    if (!readchicken(buffer, chicken)) {
        // A refusal leaves the chicken exactly as it was.
        if (chicken.name != before.name || chicken.hp != before.hp || chicken.combos != before.combos)
            __builtin_trap();
        return 0;
    }
    // What was read writes out and reads back the same.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    if (!writechicken(out, chicken, 7, 42))
        __builtin_trap();
    out.seek(0);
    Ridezuz again;
    if (!readchicken(out, again))
        __builtin_trap();
    const bool same = again.name == chicken.name && again.attack == chicken.attack && again.hp == chicken.hp
                      && again.money == chicken.money && again.armorbonus == chicken.armorbonus
                      && again.pecking == chicken.pecking && again.combos == chicken.combos;
    if (!same)
        __builtin_trap();
    return 0;
}
