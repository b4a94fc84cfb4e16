#pragma once

#include "dyn/Error.h"

namespace dyn {

// A value grown past its limit (dyn::Limits): a host that runs a script again and again
// can tell this failure, which costs the most to repeat, from the others.
class LimitError : public Error {
public:
    using Error::Error;
};

} // namespace dyn
