#include "engine/scene/State.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> resets;

}  // namespace

void Detail::OnStateReset(void (*reset)()) { resets.push_back(reset); }

void ResetState() {
    // A destructor may bring other state back to life, which then joins the list again.
    while (!resets.empty()) {
        const auto reset = resets.back();
        resets.pop_back();
        reset();
    }
}

}  // namespace Engine
