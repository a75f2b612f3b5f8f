/*
 * Turns a save document into one line of text and back: a prefix with the version, the deflated
 * JSON as base64url, and a checksum, parted by colons. encode builds the JSON and envelope wraps
 * it; decode takes the layers off from the outside in, and each must pass before the next is read.
 * The checksum covers the JSON text and not its compressed form, so it can be compared only after
 * inflating. read_document then checks the shape of the JSON but not whether kinds and values make
 * sense to the game.
 */
#include "platform/real/zlib_save_codec.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using json = nlohmann::json;

constexpr std::string_view hex_digits = "0123456789abcdef";
// Sixteen digits show the first 8 of the 32 bytes of a SHA-256 digest.
constexpr std::size_t checksum_digits = 16;

bool is_base64url(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Base64url without padding back to bytes; false on a character outside the
// alphabet or a length no encoder makes.
bool from_base64url(std::string_view text, std::string& out) {
    // Four characters carry three bytes, and a rest of two or three carries one or two. A single
    // one left over holds 6 bits, less than a byte.
    if (text.size() % 4 == 1) return false;
    std::string standard(text);
    for (char& c : standard) {
        // Tested before the swap below, so a '+' or '/' already in the text is refused.
        if (!is_base64url(c)) return false;
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    // Six characters need 2 padding signs and eight need none; the outer % 4 turns a 4 into 0.
    const std::size_t padding = (4 - standard.size() % 4) % 4;
    standard.append(padding, '=');
    out.assign(standard.size() / 4 * 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(standard.data()), static_cast<int>(standard.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as zero bytes. Six characters padded to eight give n = 6, and
    // taking off the 2 leaves the 4 real bytes.
    out.resize(static_cast<std::size_t>(n) - padding);
    return true;
}

enum class inflated { ok, damaged, too_big };

// Inflates at most `cap` bytes: a save that would grow past it is refused
// without ever holding more than the cap.
inflated inflate_capped(std::string_view bytes, std::size_t cap, std::string& out) {
    // The zeroed fields make inflateInit use zlib's own allocator and start with no input.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return inflated::damaged;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    out.clear();
    std::array<char, 64 * 1024> chunk{};
    inflated outcome = inflated::damaged;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        const int status = ::inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - z.avail_out;
        // Tested before the append, so out never grows past cap; a text of exactly cap bytes still
        // passes.
        if (out.size() + produced > cap) {
            outcome = inflated::too_big;
            break;
        }
        out.append(chunk.data(), produced);
        if (status == Z_STREAM_END) {
            // Bytes left over after the end of the stream make the save damaged.
            outcome = z.avail_in == 0 ? inflated::ok : inflated::damaged;
            break;
        }
        if (status != Z_OK) break;  // damaged, or cut short (Z_BUF_ERROR)
    }
    inflateEnd(&z);
    return outcome;
}

// The shape of the JSON, and the entries it holds.
result read_document(const json& root, save_document& out) {
    if (!root.is_object()) return result::failure("the save's JSON is not an object");
    // An unknown part fails the whole save, so nothing in it is dropped unnoticed.
    for (const auto& [name, _] : root.items()) {
        if (name != "keys" && name != "journal")
            return result::failure("the save holds an unknown part \"" + name + "\"");
    }
    const auto keys = root.find("keys");
    if (keys == root.end() || !keys->is_object()) return result::failure("the save holds no \"keys\" object");
    const auto journal = root.find("journal");
    if (journal == root.end() || !journal->is_array()) return result::failure("the save holds no \"journal\" array");
    // Emptied only once the outer shape has passed. A bad entry further on leaves out partly
    // filled, so it is to be used only on success.
    out = {};
    for (const auto& entry : *journal) {
        // For an entry that is no object, end() stands for "not found", and the test below refuses
        // it without looking inside.
        const auto minute = entry.is_object() ? entry.find("minute") : entry.end();
        const auto kind = entry.is_object() ? entry.find("kind") : entry.end();
        const auto details = entry.is_object() ? entry.find("details") : entry.end();
        if (minute == entry.end() || !minute->is_number_integer() || kind == entry.end() || !kind->is_string() ||
            details == entry.end() || !details->is_string() || entry.size() != 3) {
            return result::failure("the save's journal entry " + std::to_string(out.journal.size() + 1) +
                                   " is not a whole minute, a kind and details");
        }
        // The JSON library keeps non-negative numbers as unsigned. One above INT64_MAX would turn
        // negative when read as signed, so 9223372036854775808 is held at 9223372036854775807.
        const bool huge = minute->is_number_unsigned() && minute->get<std::uint64_t>() > INT64_MAX;
        out.journal.push_back({huge ? std::int64_t{INT64_MAX} : minute->get<std::int64_t>(), kind->get<std::string>(),
                               details->get<std::string>()});
    }
    for (const auto& [name, entry] : keys->items()) {
        const auto kind = entry.is_object() ? entry.find("kind") : entry.end();
        const auto value = entry.is_object() ? entry.find("value") : entry.end();
        if (kind == entry.end() || !kind->is_string() || value == entry.end() || entry.size() != 2) {
            return result::failure("the save's key \"" + name + "\" is not a kind and a value");
        }
        // The value starts as monostate and stays so for null, a fraction, a boolean or a nested
        // value; none of these is a failure here.
        save_entry e{name, kind->get<std::string>(), std::monostate{}};
        if (value->is_number_integer()) {
            if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX) {
                e.value = std::int64_t{INT64_MAX};  // out of any range the game checks
            } else {
                e.value = value->get<std::int64_t>();
            }
        } else if (value->is_string()) {
            e.value = value->get<std::string>();
        }
        out.keys.push_back(std::move(e));
    }
    return result::success();
}

}  // namespace

std::string zlib_save_codec::checksum(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    std::string out;
    // Each byte gives two digits, the high half first: 0x3f becomes "3f".
    for (std::size_t i = 0; i < checksum_digits / 2; ++i) {
        out += hex_digits[digest[i] >> 4];
        out += hex_digits[digest[i] & 0xf];
    }
    return out;
}

std::string zlib_save_codec::deflate(std::string_view bytes) {
    // compressBound gives the worst case, so the output has room. size goes in as the room and
    // comes back as the length used.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

std::string zlib_save_codec::base64url(std::string_view bytes) {
    // The extra byte is for the NUL that EVP_EncodeBlock writes but does not count. Four bytes
    // take 9 of room and give n = 8; dropping two '=' leaves 6 characters.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return out;
}

// Neither base64url nor hexadecimal digits contain a colon, so decode can split the parts at the
// colons.
std::string zlib_save_codec::envelope(std::string_view json_text, int with_version) {
    return std::string(prefix) + std::to_string(with_version) + ":" + base64url(deflate(json_text)) + ":" +
           checksum(json_text);
}

std::string zlib_save_codec::encode(const save_document& document) const {
    json keys = json::object();
    for (const save_entry& e : document.keys) {
        // A monostate value matches neither test and is written as null, which read_document turns
        // back into monostate.
        json value;
        if (const auto* n = std::get_if<std::int64_t>(&e.value)) value = *n;
        if (const auto* s = std::get_if<std::string>(&e.value)) value = *s;
        // A key that occurs twice keeps its last entry, and the object is written in order of key,
        // not in the document's order.
        keys[e.key] = {{"kind", e.kind}, {"value", value}};
    }
    json journal = json::array();
    for (const save_journal_entry& e : document.journal)
        journal.push_back({{"minute", e.minute}, {"kind", e.kind}, {"details", e.details}});
    const json root = {{"keys", keys}, {"journal", journal}};
    // The strings must be valid UTF-8: dump throws on any other.
    return envelope(root.dump());
}

result zlib_save_codec::decode(std::string_view text, save_document& out) const {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
    if (!text.starts_with(prefix))
        return result::failure("this is not a Durnhollow save (it does not begin with \"durnhollow-save-\")");
    text.remove_prefix(prefix.size());
    const std::size_t colon = text.find(':');
    int found_version = 0;
    // Without a colon, find gives npos; min then stops the read at the end of the text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + std::min(colon, text.size()), found_version);
    // The number must reach right up to the colon, so "1x:" is refused, as is one too large for an
    // int.
    if (colon == std::string_view::npos || error != std::errc() || end != text.data() + colon || found_version < 1) {
        return result::failure("the save's version is missing or not a number");
    }
    if (found_version != version) {
        return result::failure("the save is of version " + std::to_string(found_version) +
                               ", newer than this game reads (" + std::to_string(version) + ")");
    }
    text.remove_prefix(colon + 1);
    const std::size_t second = text.find(':');
    if (second == std::string_view::npos) return result::failure("the save is cut short: its checksum is missing");
    const std::string_view body = text.substr(0, second);
    const std::string_view sum = text.substr(second + 1);
    // Tested before the length check below, so a sum that is too long is reported as extra text
    // and not as a save cut short.
    if (sum.find_first_of(": \n") != std::string_view::npos || sum.size() > checksum_digits) {
        return result::failure("the save has text after its checksum (two saves pasted together?)");
    }
    // Only lower-case digits pass, as checksum writes them.
    if (sum.size() != checksum_digits || sum.find_first_not_of(hex_digits) != std::string_view::npos) {
        return result::failure("the save is cut short: its checksum is not 16 hexadecimal digits");
    }
    std::string deflated;
    if (!from_base64url(body, deflated)) return result::failure("the save is damaged: its text is not base64url");
    std::string json_text;
    switch (inflate_capped(deflated, inflated_cap, json_text)) {
        case inflated::ok: break;
        case inflated::too_big: return result::failure("the save inflates to more than 1 MiB: refused");
        case inflated::damaged: return result::failure("the save is damaged or cut short: it does not inflate");
    }
    if (checksum(json_text) != sum)
        return result::failure("the save's checksum does not match: it was changed or damaged");
    // With exceptions turned off, bad JSON comes back as a discarded value.
    const json root = json::parse(json_text, nullptr, false);
    if (root.is_discarded()) return result::failure("the save's contents are not valid JSON");
    return read_document(root, out);
}

}  // namespace platform
