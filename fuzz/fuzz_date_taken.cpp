// Any bytes as an image file through the reader of the date taken: no
// crash, no hang, and a date read is a real date.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "platform/PhotoDates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tv::LocalStamp taken = tv::dateTakenFromBytes(bytes);
    if (taken.isValid() != (taken.date.isValid() && taken.time.isValid())) std::abort();
    if (taken.isValid() && (taken.date.year() < 1 || taken.date.year() > 9999)) std::abort();
    return 0;
}
