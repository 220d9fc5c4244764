/*
 * Encrypts text to Base64 and back; both directions must use the same password, salt and IV.
 */
#include "core/storage/AES.h"

#include <map>

#include "core/storage/StorageSettings.h"
#include "engine/platform/Cipher.h"

namespace Korvane::Tools::Encryption {
namespace {

// Another count derives other keys, and texts encrypted before would no longer decrypt.
constexpr int KeyIterations = 1000;

struct DerivedKeys {
    std::map<std::string, std::string> ByPassword;
};

/// Deriving a key is slow by design, and the hangar saves at every move.
const std::string& KeyFor(const std::string& password) {
    // A new password inserts an empty string, which marks a key still to be derived. References
    // into a std::map survive later insertions.
    std::string& key = State<DerivedKeys>().ByPassword[password];
    if (key.empty()) {
        key = Cipher::DeriveKey(password, StorageSettings::Instance().SaltKey, KeyIterations, AES::KeyLength / 8);
    }
    return key;
}

}  // namespace

std::string AES::Encrypt(std::string_view value, const std::string& password) {
    std::string blocks(value);
    // Rounds up to whole blocks: with 16-byte blocks, 20 bytes grow to 32, while 32 or 0 stay as
    // they are.
    blocks.resize((blocks.size() + Cipher::BlockSize - 1) / Cipher::BlockSize * Cipher::BlockSize, '\0');
    return Cipher::ToBase64(Cipher::EncryptCbc(blocks, KeyFor(password), StorageSettings::Instance().VIKey));
}

std::string AES::Decrypt(std::string_view value, const std::string& password) {
    auto text = Cipher::DecryptCbc(Cipher::FromBase64(value), KeyFor(password), StorageSettings::Instance().VIKey);
    // If nothing but zeros is found, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace Korvane::Tools::Encryption
