#pragma once
// Writing one long run of similar text (a candle per bar, a point per value)
// on several threads. Each worker takes the next chunk of items, writes it
// into a buffer of its own that stays in cache, and copies it into the output
// as soon as every earlier chunk is in. The text is the one a single pass
// would give, and the output's fresh pages are taken by all workers instead of
// one.

#include <cstddef>
#include <functional>

#include "mirovak/render/parallel/workers.hpp"
#include "mirovak/render/text_sink.hpp"

namespace mirovak {

// Writes items [first, last) into `out`. `worker` runs from 0 to
// parallel_workers(count) - 1; one worker never runs twice at once and always
// gets the same sink, so state kept per worker may hold on to it.
using TextSection = std::function<void(TextSink& out, std::size_t worker, std::size_t first, std::size_t last)>;

// Writes items [0, count) into `out`: with one worker as write(out, 0, 0,
// count), else in chunks on that many threads, the calling one included.
// `write` must give the same text for a range whether or not it is written on
// its own. A failure in any chunk is rethrown once all workers have stopped;
// the output then holds an unspecified prefix.
void write_sections(TextSink& out, std::size_t count, const TextSection& write);

}  // namespace mirovak
