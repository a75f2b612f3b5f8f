#pragma once
#include <cstdint>

namespace durnhollow {

// What the tick shows on the screen that runs it.
class tickview {
public:
    virtual ~tickview() = default;
    virtual void show_date(std::int32_t epochminutes) = 0;
    // Food, wood, steel, prisms, manpower and the day.
    virtual void refresh_counters() = 0;
    virtual void refresh_stability() = 0;
};

}  // namespace durnhollow
