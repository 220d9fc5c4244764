// The saved records, read from bytes as the game reads its files: Base64 of the cipher, then JSON text, then each kind
// of record. Damaged bytes may only ever be refused, and a record that is read must come back the same from what it
// writes, or the next save would change it.

#include "FuzzGame.h"
#include "core/records/SaveData.h"
#include "core/settings/UserSettings.h"
#include "core/storage/AES.h"
#include "core/storage/JsonDotNetConverter.h"
#include "core/storage/StorageSettings.h"
#include "flow/arena/ArenaProgress.h"

namespace Korvane::Fuzz {
namespace {

template <class Record>
void ReadAs(const JsonDocument& document) {
    std::string written;
    try {
        written = ToJson(FromJson<Record>(document)).ToText();
    } catch (const std::exception&) {
        return;
    }
    Require(ToJson(FromJson<Record>(JsonDocument::FromText(written))).ToText() == written,
            "a record read back from what it wrote is not the same");
}

void ReadText(std::string_view text) {
    try {
        const JsonDocument document = JsonDotNetConverter().Parse(text);
        ReadAs<SaveData>(document);
        ReadAs<UserSettings>(document);
        ReadAs<ArenaProgress::Data>(document);
    } catch (const std::exception&) {
        // Refused, as a damaged file is.
    }
}

}  // namespace
}  // namespace Korvane::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvane;
    Fuzz::EnsureGame();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        Fuzz::ReadText(Tools::Encryption::AES::Decrypt(bytes, Tools::Encryption::StorageSettings::Instance().Password));
    } catch (const std::exception&) {
        // Not a cipher text.
    }
    // A cipher seldom decrypts to anything that parses, so the text inside is tried as it stands, too.
    Fuzz::ReadText(bytes);
    return 0;
}
