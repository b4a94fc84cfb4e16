#pragma once

#include <cstddef>
#include <memory>

namespace dyn {

// Reclaims arrays, records and maps (and objects and functions that hold values, see
// Reflected::holdsValues and Function::holdsValues) that hold one another in a cycle (an
// array that holds itself, a record whose field is the record, a closure over the list
// that holds it) once nothing outside the cycle does, which reference counting alone never
// frees. Every container made through dyn::Value is
// tracked, per thread. A collection finds the containers that only other containers hold
// and that no held container reaches, and empties them, which frees the cycle; nothing
// reachable is touched, so sharing and identity stay exactly as they were.
//
// Collect only at safe points: where no code holds a container by a plain reference
// without also holding a Value or pointer to it (the end of a script run). Script runs
// mark themselves with a Scope; when the outermost ends and enough containers were made
// since the last collection, those are collected (containers made earlier count as
// holders, so the cost follows what was made, not the data loaded), and everything is
// collected once the containers that survived collections have grown by half. What is
// left when the thread ends is collected then. Values stay on the thread that made them.
class CycleCollector {
public:
    // Containers made before a collection is due.
    static constexpr std::size_t kMinDue = 2048;

    // Marks a stretch in which containers may be held by plain references.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Called by Value for every new container (a pointer no one else holds yet).
    static void trackArray(const std::shared_ptr<void>& array);
    static void trackDict(const std::shared_ptr<void>& dict);
    // And for every instance whose object holds values (Reflected::holdsValues), once, and
    // every new function that does (Function::holdsValues).
    static void trackInstance(const std::shared_ptr<void>& instance);
    static void trackFunction(const std::shared_ptr<void>& function);
    // Collects everything now, unless inside a Scope; the number of containers freed.
    static std::size_t collect();
    // Collects what is due (see above); the number of containers freed.
    static std::size_t collectIfDue();
    // Containers tracked that may still be alive.
    static std::size_t tracked();
};

} // namespace dyn
