#pragma once

#include <cstdint>

namespace support {

/// Moves the clock of `QXMSUtils::getMillisecond`. From the first call on, nothing else moves it:
/// `advanceClock(0)` just stops it.
void advanceClock(std::int64_t milliseconds);
/// Stops the same clock at a moment given in milliseconds since 1970, so that what follows does
/// not depend on when a run started.
void setClock(std::int64_t milliseconds);

}  // namespace support
