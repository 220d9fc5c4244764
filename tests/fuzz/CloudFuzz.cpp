// The saved game that comes from the account's cloud, as CBOR bytes. Damaged bytes may only be refused, and a payload
// that is taken must come back the same from what it writes.

#include "FuzzGame.h"
#include "core/cloud/CloudSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    Fuzz::EnsureGame();
    const auto payload = Google::CloudSaveData::FromBytes({reinterpret_cast<const char*>(data), size});
    if (!payload) return 0;
    const auto again = Google::CloudSaveData::FromBytes(payload->ToBytes());
    Fuzz::Require(again && *again == *payload, "a cloud payload read back from what it wrote is not the same");
    return 0;
}
