/*
 * Wraps OpenSSL's key derivation, AES and Base64 so that they take and return strings and report
 * each failure as an exception. Both cipher directions share RunCbc, and every length passes
 * through Length on its way to OpenSSL.
 */
#include "engine/platform/Cipher.h"

#include <openssl/evp.h>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine::Cipher {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool condition, const char* problem) {
    if (!condition) throw std::invalid_argument(problem);
}

// OpenSSL takes lengths as int; a size over 2147483647 throws here instead of wrapping round.
int Length(std::string_view bytes) {
    Require(std::in_range<int>(bytes.size()), "the input is too long");
    return static_cast<int>(bytes.size());
}

std::string RunCbc(std::string_view bytes, std::string_view key, std::string_view iv, bool encrypt) {
    Require(key.size() == BlockSize && iv.size() == BlockSize, "the key and the IV must be 16 bytes each");
    Require(bytes.size() % BlockSize == 0, "not a whole number of cipher blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(bytes.size(), '\0');
    int written = 0;
    // A context that could not be allocated fails here too. Padding goes off before the update,
    // since with it OpenSSL would hold back the last block when decrypting. Without it, whole
    // blocks all come out at once and no final call is needed.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), Out(result), &written, In(bytes), Length(bytes));
    Require(done && written == Length(bytes), "the cipher failed");
    return result;
}

}  // namespace

// For use with the CBC functions, keyBytes has to be 16.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes) {
    std::string key(keyBytes, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, Length(key),
                                   Out(key)),
            "the key derivation failed");
    return key;
}

std::string EncryptCbc(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunCbc(bytes, key, iv, true);
}

std::string DecryptCbc(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunCbc(bytes, key, iv, false);
}

// Every three bytes, or what is left of them, make four characters: 5 bytes give (5 + 2) / 3 * 4 =
// 8.
std::string ToBase64(std::string_view bytes) {
    // OpenSSL also writes a terminator, which lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
    return text;
}

// "TWE=" has one padding sign: four digits decode to three bytes, and the last is cut off, which
// leaves two.
std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads '=' as a zero digit wherever it stands, and keeps the bytes that it fills.
    const std::size_t end = digits.find_last_not_of('=') + 1;
    const std::size_t padding = digits.size() - end;
    // Without any '=' the search gives npos, which passes as well. "A=BC" fails, as its sign
    // stands before the end of the digits.
    Require(digits.size() % 4 == 0 && padding <= 2 && digits.find('=') >= end, "not Base64");

    std::string bytes(digits.size() / 4 * 3, '\0');
    // A character outside the alphabet makes OpenSSL return -1, which matches no length.
    Require(EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) == Length(bytes), "not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine::Cipher
