/*
 * Holds the throwing ends of the inline size checks, so callers inline little more than a
 * comparison.
 */
#include "dyn/Limits.h"

#include "dyn/LimitError.h"

namespace dyn {

void Limits::textTooLong() { throw LimitError("String too long"); }

void Limits::tooManyItems() { throw LimitError("Too many elements"); }

} // namespace dyn
