#pragma once
// Every pool keeps at least one idle object: a capacity below 1 (an unreadable master limit reads
// 0) becomes 1 with one warning naming the pool's kind.
#include <string_view>

int SoundPoolCapacity(std::string_view kindName, int capacity);
