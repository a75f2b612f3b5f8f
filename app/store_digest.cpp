/*
 * Both overloads build one text, a line per key in key order, and hash it, so a live store and a
 * plain map with the same contents come out with the same digest.
 */
#include "app/store_digest.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace durnhollow {

namespace {

void add_key(std::string& text, const std::string& key, const platform::stored_value& value) {
    text += key;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        // The kind letter keeps the number 5 ("hp i 5") apart from the text "5" ("hp s 1 5").
        text += " i " + std::to_string(*i);
    } else {
        const std::string& s = std::get<std::string>(value);
        // The length first: no text can pass for another key's line.
        text += " s " + std::to_string(s.size()) + ' ' + s;
    }
    text += '\n';
}

std::string sha256_hex(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // An empty result means that hashing failed; a real SHA-256 digest is 64 characters.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x4F becomes "4f".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}

}  // namespace

std::string store_digest(const statestore& store) {
    std::string text;
    for (const std::string& key : store.sorted_keys()) {
        if (const auto value = store.find(key)) add_key(text, key, *value);
    }
    return sha256_hex(text);
}

std::string store_digest(const std::map<std::string, platform::stored_value>& keys) {
    std::string text;
    for (const auto& [key, value] : keys) add_key(text, key, value);
    return sha256_hex(text);
}

}  // namespace durnhollow
