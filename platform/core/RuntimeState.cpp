// Engine state of one runtime, and the launch state used while none runs.
#include "platform/core/RuntimeState.h"

namespace Engine {

RuntimeState::~RuntimeState() {
    // Last made, first gone: a later value may refer to an earlier one. Taken out of the table first,
    // so a destructor that reads state finds a consistent one.
    std::vector<std::unique_ptr<Slot>> slots = std::move(_slots);
    _slots.clear();
    for (auto at = _madeOrder.rbegin(); at != _madeOrder.rend(); ++at) slots[*at].reset();
}

std::size_t RuntimeState::NextId() {
    static std::size_t next = 0;
    return next++;
}

void RuntimeState::MakeCurrent(RuntimeState* state) {
    _current = state;
    if (state != nullptr) {
        state->_serial = ++_lastSerial;
        _currentSerial = state->_serial;
    } else {
        _currentSerial = 1;
    }
}

RuntimeState& RuntimeState::Launch() {
    static RuntimeState* launch = new RuntimeState();
    return *launch;
}

}  // namespace Engine
