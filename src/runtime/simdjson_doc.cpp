#include "runtime/simdjson_doc.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <vector>

namespace rt {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;
using Raw = SimdJsonDoc::Raw;

// A container's view, copied out of simdjson's result before that goes (only asked of a container).
array arrayOf(const element& e) { return e.get_array().value_unsafe(); }
object objectOf(const element& e) { return e.get_object().value_unsafe(); }

// A member's key against `key`: its length and first character first, as most keys differ there
// (the clip checks ask each object for many keys it lacks).
bool keyIs(const object::iterator& it, std::string_view key) {
    if (it.key_length() != key.size()) return false;
    const char* k = it.key_c_str();
    return key.empty() || (k[0] == key[0] && std::memcmp(k, key.data(), key.size()) == 0);
}

bool same(std::string_view a, std::string_view b) { return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b)); }

// The member of `o` under `key`, or false.
bool find(const object& o, std::string_view key, element& out) {
    for (auto it = o.begin(), end = o.end(); it != end; ++it)
        if (keyIs(it, key)) return out = it.value(), true;
    return false;
}

// One of 64 bits for a key, from its length and its first and last characters.
uint64_t keyBit(const char* key, size_t size) {
    if (size == 0) return 1;
    const auto first = static_cast<unsigned char>(key[0]), last = static_cast<unsigned char>(key[size - 1]);
    return uint64_t{1} << ((size * 7 + first * 3 + last * 5) & 63);
}

template <class T>
T load(const Raw& raw) {
    static_assert(sizeof(T) == sizeof(Raw) && std::is_trivially_copyable_v<T>);
    return std::bit_cast<T>(raw);
}

template <class T>
Raw store(const T& view) {
    static_assert(sizeof(T) == sizeof(Raw) && std::is_trivially_copyable_v<T>);
    return std::bit_cast<Raw>(view);
}

// A whole number written "-0": simdjson reads it as the integer 0, nlohmann as a signed integer, and
// the tape does not tell it from "0". A minus sign starts a number where it follows ':', '[' or ','
// (or the start), past white space; the same characters inside a string only decline the file.
bool negativeZero(const std::string& text) {
    for (size_t at = text.find("-0"); at != std::string::npos; at = text.find("-0", at + 1)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (next == '.' || next == 'e' || next == 'E') continue;
        size_t before = at;
        while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\n' || text[before - 1] == '\r' ||
                              text[before - 1] == '\t'))
            --before;
        if (before == 0 || text[before - 1] == ':' || text[before - 1] == '[' || text[before - 1] == ',') return true;
    }
    return false;
}

// True when some object, at any depth, gives a key twice. `keys` is scratch space shared down the tree.
// A small object compares a key with the earlier ones only when its keyBit is taken already; a large
// one sorts its keys.
bool keyTwice(element e, std::vector<std::string_view>& keys) {
    auto nests = [](const element& v) { return v.is_object() || v.is_array(); };
    if (e.is_array()) {
        for (element kid : arrayOf(e))
            if (nests(kid) && keyTwice(kid, keys)) return true;
        return false;
    }
    if (!e.is_object()) return false;
    const object o = objectOf(e);
    if (o.size() > 16) {
        const size_t mark = keys.size();
        for (auto it = o.begin(); it != o.end(); ++it) keys.push_back(it.key());
        const auto first = keys.begin() + static_cast<std::ptrdiff_t>(mark);
        std::sort(first, keys.end());
        const bool twice = std::adjacent_find(first, keys.end()) != keys.end();
        keys.resize(mark);
        if (twice) return true;
    } else {
        uint64_t taken = 0;
        for (auto it = o.begin(), end = o.end(); it != end; ++it) {
            const uint64_t bit = keyBit(it.key_c_str(), it.key_length());
            if (taken & bit)
                for (auto before = o.begin(); before != it; ++before)
                    if (same(before.key(), it.key())) return true;
            taken |= bit;
        }
    }
    for (auto it = o.begin(), end = o.end(); it != end; ++it)
        if (const element v = it.value(); nests(v) && keyTwice(v, keys)) return true;
    return false;
}

}  // namespace

struct SimdJsonDoc::Impl {
    simdjson::dom::parser parser;
    std::vector<std::string_view> keys;
    Value root;
};

SimdJsonDoc::SimdJsonDoc() : impl_(std::make_unique<Impl>()) {}
SimdJsonDoc::~SimdJsonDoc() = default;

bool SimdJsonDoc::parse(const std::string& text) {
    impl_->root = Value();
    if (negativeZero(text)) return false;
    element root;
    if (impl_->parser.parse(text).get(root) != simdjson::SUCCESS) return false;
    if (keyTwice(root, impl_->keys)) return false;
    impl_->root = Value::from(store(root));
    return true;
}

SimdJsonDoc::Value SimdJsonDoc::root() const { return impl_->root; }

static_assert(SimdJsonDoc::kPadding >= simdjson::SIMDJSON_PADDING);

void SimdJsonDoc::reserve(size_t bytes) {
    if (bytes <= impl_->parser.capacity()) return;
    // A failed allocation only leaves the parser to try again at the parse, which reports it.
    [[maybe_unused]] const auto failed = impl_->parser.allocate(bytes);
}

SimdJsonDoc::Value SimdJsonDoc::Value::from(const Raw& raw) {
    Value v;
    v.raw_ = raw;
    const element e = load<element>(raw);
    switch (e.type()) {
        case simdjson::dom::element_type::ARRAY: v.kind_ = Kind::Array; break;
        case simdjson::dom::element_type::OBJECT: {
            v.kind_ = Kind::Object;
            const object o = objectOf(e);
            for (auto it = o.begin(), end = o.end(); it != end; ++it) v.keys_ |= keyBit(it.key_c_str(), it.key_length());
            break;
        }
        case simdjson::dom::element_type::STRING: v.kind_ = Kind::String; break;
        case simdjson::dom::element_type::BOOL: v.kind_ = Kind::Bool; break;
        case simdjson::dom::element_type::DOUBLE: v.kind_ = Kind::Float; break;
        case simdjson::dom::element_type::UINT64: v.kind_ = Kind::Unsigned; break;  // beyond int64's range
        case simdjson::dom::element_type::INT64:
            // "-0" is declined, so a number from 0 up was written without a minus sign.
            v.kind_ = e.get_int64().value_unsafe() < 0 ? Kind::Int : Kind::Unsigned;
            break;
        case simdjson::dom::element_type::NULL_VALUE: v.kind_ = Kind::Null; break;
    }
    return v;
}

size_t SimdJsonDoc::Value::size() const {
    switch (kind_) {
        case Kind::Null: return 0;
        case Kind::Array: return arrayOf(load<element>(raw_)).size();
        case Kind::Object: return objectOf(load<element>(raw_)).size();
        default: return 1;
    }
}

std::optional<SimdJsonDoc::Value> SimdJsonDoc::Value::member(std::string_view key) const {
    element e;
    if (!is_object() || !(keys_ & keyBit(key.data(), key.size())) || !find(objectOf(load<element>(raw_)), key, e))
        return std::nullopt;
    return from(store(e));
}

bool SimdJsonDoc::Value::contains(std::string_view key) const { return member(key).has_value(); }

SimdJsonDoc::Value SimdJsonDoc::Value::operator[](std::string_view key) const { return member(key).value_or(Value()); }

SimdJsonDoc::Value SimdJsonDoc::Value::operator[](size_t index) const {
    element e;
    if (!is_array() || arrayOf(load<element>(raw_)).at(index).get(e) != simdjson::SUCCESS) return {};
    return from(store(e));
}

SimdJsonDoc::Iterator SimdJsonDoc::Value::edge(bool atEnd) const {
    Iterator it;
    if (is_object()) {
        it.over_ = Iterator::Over::Object;
        auto o = objectOf(load<element>(raw_));
        it.raw_ = store(atEnd ? o.end() : o.begin());
    } else if (is_array()) {
        it.over_ = Iterator::Over::Array;
        auto a = arrayOf(load<element>(raw_));
        it.raw_ = store(atEnd ? a.end() : a.begin());
    }
    return it;
}

SimdJsonDoc::Iterator SimdJsonDoc::Value::begin() const { return edge(false); }
SimdJsonDoc::Iterator SimdJsonDoc::Value::end() const { return edge(true); }

std::string SimdJsonDoc::Value::dump() const {
    switch (kind_) {
        case Kind::Int: return std::to_string(integer());
        case Kind::Unsigned: return std::to_string(natural());
        case Kind::Float: {
            char buf[32];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, real());
            return ec == std::errc() ? std::string(buf, end) : std::string();
        }
        default: return "";
    }
}

std::string_view SimdJsonDoc::Value::text() const {
    return is_string() ? load<element>(raw_).get_string().value_unsafe() : std::string_view();
}

bool SimdJsonDoc::Value::flag() const { return is_boolean() && load<element>(raw_).get_bool().value_unsafe(); }

double SimdJsonDoc::Value::real() const { return is_number() ? load<element>(raw_).get_double().value_unsafe() : 0; }

// The tape holds a whole number as int64 unless it is beyond int64's range; either converts as
// nlohmann's static_cast does.
uint64_t SimdJsonDoc::Value::natural() const {
    const element e = load<element>(raw_);
    if (e.type() == simdjson::dom::element_type::UINT64) return e.get_uint64().value_unsafe();
    if (is_number_integer()) return static_cast<uint64_t>(e.get_int64().value_unsafe());
    return kind_ == Kind::Float ? static_cast<uint64_t>(real()) : 0;
}

int64_t SimdJsonDoc::Value::integer() const {
    const element e = load<element>(raw_);
    if (e.type() == simdjson::dom::element_type::UINT64) return static_cast<int64_t>(e.get_uint64().value_unsafe());
    if (is_number_integer()) return e.get_int64().value_unsafe();
    return kind_ == Kind::Float ? static_cast<int64_t>(real()) : 0;
}

SimdJsonDoc::Value SimdJsonDoc::Iterator::operator*() const { return value(); }

SimdJsonDoc::Value SimdJsonDoc::Iterator::value() const {
    switch (over_) {
        case Over::Object: return Value::from(store(load<object::iterator>(raw_).value()));
        case Over::Array: return Value::from(store(*load<array::iterator>(raw_)));
        default: return {};
    }
}

std::string_view SimdJsonDoc::Iterator::key() const {
    return over_ == Over::Object ? load<object::iterator>(raw_).key() : std::string_view();
}

SimdJsonDoc::Iterator& SimdJsonDoc::Iterator::operator++() {
    if (over_ == Over::Object) {
        auto it = load<object::iterator>(raw_);
        raw_ = store(++it);
    } else if (over_ == Over::Array) {
        auto it = load<array::iterator>(raw_);
        raw_ = store(++it);
    }
    return *this;
}

bool SimdJsonDoc::Iterator::operator==(const Iterator& o) const {
    if (over_ != o.over_) return false;
    switch (over_) {
        case Over::Object: return load<object::iterator>(raw_) == load<object::iterator>(o.raw_);
        case Over::Array: return load<array::iterator>(raw_) == load<array::iterator>(o.raw_);
        default: return true;
    }
}

}  // namespace rt
