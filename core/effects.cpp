/*
 * Joins outcomes so that effects keep their order and the rest of an event waits for whatever
 * blocks.
 */
#include "core/effects.h"

#include <iterator>

namespace kelvoro {

void append(Outcome& first, Outcome second)
{
    first.effects.insert(first.effects.end(), std::make_move_iterator(second.effects.begin()),
                         std::make_move_iterator(second.effects.end()));
    first.then = std::move(second.then);
}

Outcome andThen(GameState& state, uint32_t nowMs, Outcome first, Continuation rest)
{
    if (!first.then) {
        append(first, rest(state, nowMs));
        return first;
    }
    // inner may return a continuation of its own, so andThen wraps again until none is left and
    // rest runs last.
    first.then = [inner = std::move(first.then), rest = std::move(rest)](GameState& after, uint32_t now) {
        return andThen(after, now, inner(after, now), rest);
    };
    return first;
}

} // namespace kelvoro
