/*
 * Finds the lowest address of the calling thread's stack, which the header's room check measures
 * against.
 */
#include "rmscript/StackRoom.h"

#include <pthread.h>

namespace rmscript {

namespace {

const char* findLowest() {
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return nullptr;
    void* addr = nullptr;
    size_t size = 0;
    int rc = pthread_attr_getstack(&attr, &addr, &size);
    pthread_attr_destroy(&attr);
    return rc == 0 ? static_cast<const char*>(addr) : nullptr;
}

} // namespace

const char* StackRoom::lowest() {
    // Looked up once per thread; a failure is kept as null, which enough() accepts.
    thread_local const char* low = findLowest();
    return low;
}

} // namespace rmscript
