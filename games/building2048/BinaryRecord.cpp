/*
 * Turns a `PlayerStatistics` into the binary object stream of .NET's formatter and back, and wraps
 * bytes as Base64 text through OpenSSL. Writing emits one fixed layout with fixed object ids.
 * Reading takes two passes, because a reference may name an object that comes later in the stream:
 * `Reader` first collects every object by id, then `Graph` follows the references and picks
 * members by name. Both passes report malformed input by throwing `Bad`, which
 * `BinaryRecord::Read` turns into an empty result and a message.
 */
#include "games/building2048/BinaryRecord.h"

#include <openssl/evp.h>

#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

namespace skorvel::building2048 {

namespace {

// Record types of the format.
enum Record : uint8_t {
    // These numbers are the bytes that stand in the stream, so they cannot be renumbered.
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// Member type kinds.
enum BinaryType : uint8_t { kPrimitive = 0, kString = 1, kObject = 2, kSystemClass = 3, kClass = 4,
                            kObjectArray = 5, kStringArray = 6, kPrimitiveArray = 7 };

// Primitive types.
enum Primitive : uint8_t { kBoolean = 1, kByte = 2, kChar = 3, kDecimal = 5, kDouble = 6, kInt16 = 7, kInt32 = 8,
                           // Code 4 is not assigned, which is why the checks on primitive types
                           // refuse 4 as well as 0.
                           kInt64 = 9, kSByte = 10, kSingle = 11, kTimeSpan = 12, kDateTime = 13, kUInt16 = 14,
                           kUInt32 = 15, kUInt64 = 16, kNull = 17, kPrimString = 18 };

// Each list name is written twice: as the type of a root member and as the class name of the list
// record. Reading compares only the root's class name, not these.
constexpr const char* kBoolListName =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr const char* kIntListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// The order matters: `Write` emits types and values in this order (two lists, five Int32, one
// Boolean), and `Read` picks names by index. A change here must be matched in both.
constexpr const char* kMembers[8] = {"_isAgeUnlock",     "_unlockBuildingIndex", "_selectedAgeIndex",
                                     "_rewindItemCount", "_clearItemCount",      "_levelUpItemCount",
                                     "_bestScore",       "_isAdViewSort"};

// --- writing -------------------------------------------------------------------------------------

class Writer {
public:
    void Byte(uint8_t b) { out.push_back(b); }
    // Lowest byte first whatever the host's byte order: 1 becomes 01 00 00 00, and -1 becomes FF
    // FF FF FF.
    void Int(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    // The byte length goes first, seven bits per byte from the low end, with the high bit set
    // while more follow. A length of 300 gives AC 02: 300 & 0x7F is 0x2C, plus 0x80, then 300 >> 7
    // is 2. The do-while makes an empty string still write its single zero length byte.
    void String(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            out.push_back(b);
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    }
    // A generic list: `_items` by reference, then `_size` and `_version`.
    void List(int32_t id, const char* typeName, uint8_t itemType, int32_t arrayId, int32_t size) {
        Byte(kSystemClassWithMembersAndTypes);
        Int(id);
        String(typeName);
        Int(3);
        String("_items");
        String("_size");
        String("_version");
        // The kinds of all three members come first, then the extra byte of each in the same
        // order: the element type of the array, then Int32 for both counters.
        Byte(kPrimitiveArray);
        Byte(kPrimitive);
        Byte(kPrimitive);
        Byte(itemType);
        Byte(kInt32);
        Byte(kInt32);
        // Only the id is written here; the caller must write an array record with this id and
        // `size` elements elsewhere in the stream.
        Byte(kMemberReference);
        Int(arrayId);
        Int(size);
        Int(size);  // the change count of a list built by appends
    }
    std::vector<uint8_t> out;
};

// --- reading -------------------------------------------------------------------------------------

struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `kind` tells which field counts. `Other` marks a value that was read past but whose content is
// not kept, so any attempt to use it as a number or flag fails in `Graph`.
struct Value {
    enum class Kind { Null, Integer, Boolean, Other, Reference } kind = Kind::Null;
    int64_t integer = 0;
    bool boolean = false;
    int32_t reference = 0;
};

// The layout of a class, shared by all objects that name its id. When `types` is filled, it and
// `primitives` run parallel to `members`.
struct ClassMeta {
    std::string name;
    std::vector<std::string> members;
    std::vector<uint8_t> types;       // empty: untyped, every value is a record
    std::vector<uint8_t> primitives;  // per member, the primitive type of a primitive member
};

// For a class, `values` has one entry per member in the order of its layout; for an array, one per
// element. A string leaves `values` empty, since its text is not kept.
struct Object {
    enum class Kind { Class, Array, String } kind = Kind::Class;
    int32_t meta = 0;  // class: the id whose record defined its members
    std::vector<Value> values;
};

// Bounds on what a damaged stream can cost. Depth limits the recursion between `Record`,
// `MemberValue` and `Elements`: a top-level record is at 0, and a value nested 33 levels down is
// refused.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxObjects = 4096;
constexpr int32_t kMaxMembers = 1024;
// Needed because a null run of a few bytes can stand for thousands of elements, so the size of the
// data does not bound such an array.
constexpr int32_t kMaxObjectArray = 1 << 16;

// The first pass. Call `Parse` once, then read `objects`, `metas` and `root`; after a throw they
// hold only what was read so far. The span is not copied, so the bytes must stay alive during
// parsing.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : _data(data) {}

    std::map<int32_t, Object> objects;
    // Keyed by the id of the object whose record spelled the members out; later objects of the
    // class refer to that id.
    std::map<int32_t, ClassMeta> metas;
    int32_t root = 0;

    // Reads the header, then top-level records up to the end record. Data that stops without an
    // end record throws from `Take`; bytes after it are not looked at.
    void Parse() {
        if (Take() != kHeader) throw Bad("no header record");
        root = Int();
        Int();  // header id
        if (Int() != 1) throw Bad("unknown major version");
        Int();  // minor version
        for (;;) {
            const uint8_t type = Take();
            if (type == kMessageEnd) return;
            Value ignored;
            // At the top level an object matters only through its entry in `objects`, so the
            // reference to it is dropped. Passing false makes bare values and references an error
            // here.
            Record(type, ignored, 0, false);
        }
    }

private:
    uint8_t Take() {
        Need(1);
        return _data[_at++];
    }
    void Need(size_t n) const {
        // Compared by subtraction, since `_at + n` could wrap around for a large `n`; `_at` never
        // exceeds the size, so the difference cannot.
        if (n > _data.size() - _at) throw Bad("the data ends inside a record");
    }
    // Reads `n` bytes, lowest first; `n` must be at most 8. The result is not sign-extended, so
    // callers cast to the width they read.
    uint64_t Little(size_t n) {
        Need(n);
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(_data[_at + i]) << (8 * i);
        _at += n;
        return v;
    }
    int32_t Int() { return static_cast<int32_t>(static_cast<uint32_t>(Little(4))); }
    int32_t Count(int32_t limit) {
        const int32_t n = Int();
        if (n < 0 || n > limit) throw Bad("a count is out of range");
        return n;
    }
    // The inverse of `Writer::String`: AC 02 gives 0x2C + (2 << 7) = 300. The length is checked
    // against the remaining data before any text is copied.
    std::string String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw Bad("a string length runs past five bytes");
            const uint8_t b = Take();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        Need(length);
        std::string s(reinterpret_cast<const char*>(_data.data() + _at), length);
        _at += length;
        return s;
    }

    // Reads the bare value of a type already known, with no record byte before it. Integers of
    // every width are widened to 64 bits, so that `Graph::Int` can make one range check for all of
    // them.
    Value PrimitiveValue(uint8_t type) {
        Value v;
        v.kind = Value::Kind::Integer;
        switch (type) {
            case kBoolean:
                v.kind = Value::Kind::Boolean;
                v.boolean = Take() != 0;
                break;
            case kByte: v.integer = Take(); break;
            case kSByte: v.integer = static_cast<int8_t>(Take()); break;
            case kInt16: v.integer = static_cast<int16_t>(Little(2)); break;
            case kUInt16: v.integer = static_cast<uint16_t>(Little(2)); break;
            case kInt32: v.integer = static_cast<int32_t>(Little(4)); break;
            case kUInt32: v.integer = static_cast<uint32_t>(Little(4)); break;
            case kInt64: v.integer = static_cast<int64_t>(Little(8)); break;
            case kUInt64: {
                const uint64_t u = Little(8);
                // A value above the signed maximum would turn negative in `integer`; marking it
                // `Other` keeps it from being taken for a number.
                if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) v.kind = Value::Kind::Other;
                v.integer = static_cast<int64_t>(u);
                break;
            }
            case kChar: {
                // One UTF-8 encoded character.
                const uint8_t lead = Take();
                // The lead byte tells how many bytes follow: C3 >> 5 is 6, so one more. A
                // continuation byte such as 80 matches no pattern, yields 4 and is refused.
                const size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : 4;
                if (extra > 3) throw Bad("a character is not UTF-8");
                Need(extra);
                _at += extra;
                v.kind = Value::Kind::Other;
                break;
            }
            case kDouble:
            case kTimeSpan:
            case kDateTime:
                Little(8);
                v.kind = Value::Kind::Other;
                break;
            case kSingle:
                Little(4);
                v.kind = Value::Kind::Other;
                break;
            // Both are stored as length-prefixed text, so reading a string moves past either.
            case kDecimal:
            case kPrimString:
                String();
                v.kind = Value::Kind::Other;
                break;
            case kNull: v.kind = Value::Kind::Null; break;
            default: throw Bad("an unknown primitive type");
        }
        return v;
    }

    // Called once an object's body is complete, so nested objects enter the table before the one
    // that holds them. A repeated id is refused because references to it would be ambiguous.
    void AddObject(int32_t id, Object object) {
        if (objects.size() >= kMaxObjects) throw Bad("too many objects");
        if (!objects.emplace(id, std::move(object)).second) throw Bad("an object id is used twice");
    }

    // Reads the start shared by the four records that spell out their members: id, class name,
    // member count and names. The id goes back through the parameter.
    ClassMeta ClassInfo(int32_t& id) {
        ClassMeta meta;
        id = Int();
        meta.name = String();
        const int32_t count = Count(kMaxMembers);
        for (int32_t i = 0; i < count; ++i) meta.members.push_back(String());
        return meta;
    }

    // Two loops are needed because the stream lists the kinds of all members before the extra data
    // of any. For a list that is 7 0 0, then the element type and 8 8.
    void TypeInfo(ClassMeta& meta) {
        const size_t n = meta.members.size();
        meta.types.resize(n);
        meta.primitives.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            meta.types[i] = Take();
            if (meta.types[i] > kPrimitiveArray) throw Bad("an unknown member type");
        }
        for (size_t i = 0; i < n; ++i) AdditionalInfo(meta.types[i], meta.primitives[i]);
    }

    // Reads what follows a kind byte: a primitive type, a class name, or a class name and library
    // id. Names and library ids are dropped, but must be read to keep the position right. The
    // other kinds carry nothing extra.
    void AdditionalInfo(uint8_t type, uint8_t& primitive) {
        switch (type) {
            case kPrimitive:
            case kPrimitiveArray:
                primitive = Take();
                if (primitive == 0 || primitive == 4 || primitive > kPrimString || primitive == kNull)
                    throw Bad("an unknown primitive type");
                break;
            case kSystemClass: String(); break;
            case kClass:
                String();
                Int();
                break;
            default: break;
        }
    }

    // One class record whose members `meta` gives; its values follow.
    void ClassBody(int32_t id, int32_t metaId, int depth) {
        // Reading nested members may add to `metas` while this reference is in use. That works
        // because inserting into a std::map leaves references to its entries valid.
        const ClassMeta& meta = metas.at(metaId);
        Object object;
        object.meta = metaId;
        for (size_t i = 0; i < meta.members.size(); ++i) {
            // A member declared primitive stands as bare bytes. Others, and all members of a class
            // without type data, come as full records.
            if (!meta.types.empty() && meta.types[i] == kPrimitive) {
                object.values.push_back(PrimitiveValue(meta.primitives[i]));
            } else {
                object.values.push_back(MemberValue(depth));
            }
        }
        AddObject(id, std::move(object));
    }

    // The record of a member or element value.
    Value MemberValue(int depth) {
        for (;;) {
            const uint8_t type = Take();
            Value v;
            if (Record(type, v, depth + 1, true)) return v;
            // A library record may stand before the value it serves.
        }
    }

    // Fills the array up to `length` elements. One record may supply several nulls: with length
    // 16, one string and a run of 15 nulls are just two records. A library record supplies none,
    // so `i` stays put.
    void Elements(Object& array, int32_t length, int depth) {
        for (int32_t i = 0; i < length;) {
            const uint8_t type = Take();
            if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
                const int32_t nulls = type == kObjectNullMultiple256 ? Take() : Count(kMaxObjectArray);
                // Checked before inserting, so the array never grows past its declared length.
                if (nulls > length - i) throw Bad("nulls run past the array");
                array.values.insert(array.values.end(), static_cast<size_t>(nulls), Value{});
                i += nulls;
                continue;
            }
            Value v;
            if (!Record(type, v, depth + 1, true)) continue;
            array.values.push_back(v);
            ++i;
        }
    }

    void PrimitiveElements(Object& array, int32_t length, uint8_t primitive) {
        // Every primitive takes at least one byte, so the length cannot promise more than the data.
        Need(static_cast<size_t>(length));
        array.values.reserve(static_cast<size_t>(length));
        for (int32_t i = 0; i < length; ++i) array.values.push_back(PrimitiveValue(primitive));
    }

    // Reads the record of `type`. Object records define an object (and, as a value, stand for a
    // reference to it); value records fill `out` and are refused outside an object. Returns false
    // for a library record, which is no value.
    bool Record(uint8_t type, Value& out, int depth, bool asValue) {
        if (depth > kMaxDepth) throw Bad("objects nest too deeply");
        int32_t id = 0;
        switch (type) {
            case kLibrary:
                Int();
                String();
                return false;
            case kClassWithMembersAndTypes:
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembers:
            case kSystemClassWithMembers: {
                ClassMeta meta = ClassInfo(id);
                if (type == kClassWithMembersAndTypes || type == kSystemClassWithMembersAndTypes) TypeInfo(meta);
                if (type == kClassWithMembersAndTypes || type == kClassWithMembers) Int();  // library id
                // The layout must be registered before the body is read, because a member may hold
                // another object of the same class that refers back to this id.
                if (!metas.emplace(id, std::move(meta)).second) throw Bad("a class id is used twice");
                ClassBody(id, id, depth);
                break;
            }
            case kClassWithId: {
                id = Int();
                const int32_t metaId = Int();
                if (!metas.count(metaId)) throw Bad("a class refers to members never defined");
                ClassBody(id, metaId, depth);
                break;
            }
            case kObjectString: {
                id = Int();
                String();
                AddObject(id, Object{Object::Kind::String, 0, {}});
                break;
            }
            case kArraySinglePrimitive: {
                id = Int();
                // No tighter limit is needed, since `PrimitiveElements` holds the length against
                // the bytes that remain.
                const int32_t length = Count(std::numeric_limits<int32_t>::max());
                const uint8_t primitive = Take();
                if (primitive == 0 || primitive == 4 || primitive == kNull || primitive > kPrimString)
                    throw Bad("an unknown primitive type");
                Object array{Object::Kind::Array, 0, {}};
                PrimitiveElements(array, length, primitive);
                AddObject(id, std::move(array));
                break;
            }
            case kArraySingleObject:
            case kArraySingleString: {
                id = Int();
                const int32_t length = Count(kMaxObjectArray);
                Object array{Object::Kind::Array, 0, {}};
                Elements(array, length, depth);
                AddObject(id, std::move(array));
                break;
            }
            case kBinaryArray: {
                id = Int();
                const uint8_t shape = Take();
                if (shape > 5) throw Bad("an unknown array shape");
                const int32_t rank = Int();
                if (rank != 1) throw Bad("only single-dimension arrays belong in this record");
                const int32_t length = Count(std::numeric_limits<int32_t>::max());
                // Shapes 3 to 5 are those with a lower bound, one per dimension, hence a single
                // number here. It is dropped, and elements are counted from 0.
                if (shape >= 3) Int();  // lower bound
                const uint8_t elementType = Take();
                if (elementType > kPrimitiveArray) throw Bad("an unknown element type");
                uint8_t primitive = 0;
                AdditionalInfo(elementType, primitive);
                Object array{Object::Kind::Array, 0, {}};
                if (elementType == kPrimitive) {
                    PrimitiveElements(array, length, primitive);
                } else {
                    if (length > kMaxObjectArray) throw Bad("an array is too long");
                    Elements(array, length, depth);
                }
                AddObject(id, std::move(array));
                break;
            }
            case kMemberPrimitiveTyped: {
                if (!asValue) throw Bad("a value stands outside any object");
                const uint8_t primitive = Take();
                // These two types are refused here because nulls and strings have record types of
                // their own.
                if (primitive == kNull || primitive == kPrimString) throw Bad("a typed member cannot hold that type");
                out = PrimitiveValue(primitive);
                return true;
            }
            case kMemberReference:
                if (!asValue) throw Bad("a reference stands outside any object");
                out.kind = Value::Kind::Reference;
                out.reference = Int();
                return true;
            case kObjectNull:
                if (!asValue) throw Bad("a null stands outside any object");
                out = Value{};
                return true;
            default: throw Bad("an unknown record type");
        }
        // Every record that defines an object ends here. An object written in place thus looks the
        // same to `Graph` as one written elsewhere and referred to by id.
        out.kind = Value::Kind::Reference;
        out.reference = id;
        return true;
    }

    std::span<const uint8_t> _data;
    size_t _at = 0;
};

// --- resolving the graph into the record ---------------------------------------------------------

class Graph {
public:
    // Keeps a reference, so the reader must outlive the graph and must have finished `Parse`.
    explicit Graph(Reader& r) : _r(r) {}

    const Object& ClassObject(const Value& v) const {
        if (v.kind != Value::Kind::Reference) throw Bad("a member is not an object");
        const auto it = _r.objects.find(v.reference);
        if (it == _r.objects.end()) throw Bad("a reference names no object");
        if (it->second.kind != Object::Kind::Class) throw Bad("a member is not a class object");
        return it->second;
    }
    // Looks up by name, so the stream may order its members differently or carry extra ones; only
    // a missing name is an error. The index fits `values` because `ClassBody` adds one value per
    // member.
    const Value& Member(const Object& object, std::string_view name) const {
        const ClassMeta& meta = _r.metas.at(object.meta);
        for (size_t i = 0; i < meta.members.size(); ++i)
            if (meta.members[i] == name) return object.values[i];
        throw Bad("member " + std::string(name) + " is missing");
    }
    // Accepts an integer of any stored width as long as its value fits into 32 bits.
    static int32_t Int(const Value& v) {
        if (v.kind != Value::Kind::Integer || v.integer < std::numeric_limits<int32_t>::min() ||
            v.integer > std::numeric_limits<int32_t>::max())
            throw Bad("a member is not a 32-bit integer");
        return static_cast<int32_t>(v.integer);
    }
    static bool Bool(const Value& v) {
        if (v.kind != Value::Kind::Boolean) throw Bad("a member is not a Boolean");
        return v.boolean;
    }
    // The first `_size` entries of the list's `_items`.
    std::vector<Value> List(const Value& v) const {
        // The array may be longer than the list, as it holds spare capacity: with `_size` 3 and
        // four slots, the fourth is left out. The kinds of the entries are left for the caller to
        // check.
        const Object& list = ClassObject(v);
        const int32_t size = Int(Member(list, "_size"));
        const Value& items = Member(list, "_items");
        if (size < 0) throw Bad("a list has a negative size");
        // A null array is accepted for an empty list only.
        if (items.kind == Value::Kind::Null) {
            if (size != 0) throw Bad("a list holds entries but no items");
            return {};
        }
        if (items.kind != Value::Kind::Reference) throw Bad("a list's items are not an array");
        const auto it = _r.objects.find(items.reference);
        if (it == _r.objects.end() || it->second.kind != Object::Kind::Array) throw Bad("a list's items are not an array");
        const std::vector<Value>& values = it->second.values;
        if (static_cast<size_t>(size) > values.size()) throw Bad("a list's size exceeds its items");
        return {values.begin(), values.begin() + size};
    }

private:
    Reader& _r;
};

}  // namespace

// The ids are fixed: 1 is the root, 2 the library, 3 and 4 the lists, 5 and 6 their arrays. Each
// is written as a literal where it is defined and where it is referred to, so both places must
// change together.
std::vector<uint8_t> BinaryRecord::Write(const PlayerStatistics& record) {
    Writer w;
    w.Byte(kHeader);
    // The header holds the root id 1, the header id -1, and version 1.0, whose major part `Parse`
    // insists on.
    w.Int(1);
    w.Int(-1);
    w.Int(1);
    w.Int(0);
    w.Byte(kLibrary);
    w.Int(2);
    w.String(kLibraryName);

    w.Byte(kClassWithMembersAndTypes);
    w.Int(1);
    w.String(kClassName);
    w.Int(8);
    for (const char* member : kMembers) w.String(member);
    // Kinds of the eight members in the order of `kMembers`, followed by their extra data: two
    // class names, then six primitive types.
    w.Byte(kSystemClass);
    w.Byte(kSystemClass);
    for (int i = 0; i < 6; ++i) w.Byte(kPrimitive);
    w.String(kBoolListName);
    w.String(kIntListName);
    for (int i = 0; i < 5; ++i) w.Byte(kInt32);
    w.Byte(kBoolean);
    w.Int(2);  // library id
    // From here on come the values alone. The two lists are references to records further down;
    // the six primitives follow without record bytes.
    w.Byte(kMemberReference);
    w.Int(3);
    w.Byte(kMemberReference);
    w.Int(4);
    w.Int(record._selectedAgeIndex);
    w.Int(record._rewindItemCount);
    w.Int(record._clearItemCount);
    w.Int(record._levelUpItemCount);
    w.Int(record._bestScore);
    w.Byte(record._isAdViewSort ? 1 : 0);

    const auto unlocks = static_cast<int32_t>(record._isAgeUnlock.size());
    const auto progress = static_cast<int32_t>(record._unlockBuildingIndex.size());
    w.List(3, kBoolListName, kBoolean, 5, unlocks);
    w.List(4, kIntListName, kInt32, 6, progress);

    w.Byte(kArraySinglePrimitive);
    w.Int(5);
    w.Int(unlocks);
    w.Byte(kBoolean);
    for (bool b : record._isAgeUnlock) w.Byte(b ? 1 : 0);
    w.Byte(kArraySinglePrimitive);
    w.Int(6);
    w.Int(progress);
    w.Byte(kInt32);
    for (int32_t v : record._unlockBuildingIndex) w.Int(v);
    w.Byte(kMessageEnd);
    // `out` is a member, not a local variable, so without the move the buffer would be copied.
    return std::move(w.out);
}

// Gives a record only if every member was found with the right type; a failure part way leaves
// nothing behind. `error` may be null and is written only on failure. Exceptions other than `Bad`,
// such as a failed allocation, pass through to the caller.
std::optional<PlayerStatistics> BinaryRecord::Read(std::span<const uint8_t> bytes, std::string* error) {
    try {
        Reader reader(bytes);
        reader.Parse();
        const auto it = reader.objects.find(reader.root);
        if (it == reader.objects.end() || it->second.kind != Object::Kind::Class)
            throw Bad("the root is no class object");
        // This lookup cannot fail: a class object is stored only after its layout was found in
        // `metas`.
        if (reader.metas.at(it->second.meta).name != kClassName) throw Bad("the root is not a PlayerStatistics");
        Graph graph(reader);
        const Object& root = it->second;
        PlayerStatistics record;
        for (const Value& v : graph.List(graph.Member(root, kMembers[0]))) record._isAgeUnlock.push_back(Graph::Bool(v));
        for (const Value& v : graph.List(graph.Member(root, kMembers[1])))
            record._unlockBuildingIndex.push_back(Graph::Int(v));
        record._selectedAgeIndex = Graph::Int(graph.Member(root, kMembers[2]));
        record._rewindItemCount = Graph::Int(graph.Member(root, kMembers[3]));
        record._clearItemCount = Graph::Int(graph.Member(root, kMembers[4]));
        record._levelUpItemCount = Graph::Int(graph.Member(root, kMembers[5]));
        record._bestScore = Graph::Int(graph.Member(root, kMembers[6]));
        record._isAdViewSort = Graph::Bool(graph.Member(root, kMembers[7]));
        return record;
    } catch (const Bad& bad) {
        if (error) *error = bad.what();
        return std::nullopt;
    }
}

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    // Each started group of three bytes takes four characters: 1 to 3 bytes give 4, and 4 bytes
    // give 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    // OpenSSL also writes a terminating zero after the text, which lands on the string's own
    // terminator.
    if (!bytes.empty())
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    return out;
}

// Empty text is valid and gives an empty vector; an empty optional means malformed text.
std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::vector<uint8_t>{};
    // The decoder skips surrounding white space and takes padding as zero bits: ask for the
    // canonical form before it sees the text.
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            // Padding may stand only in the last two places, and nothing but padding may follow
            // it: "QQ==" passes, while "QQ=A" fails on the A.
            if (i + 2 < text.size()) return std::nullopt;
            ++padding;
        } else if (!alphabet || padding) {
            return std::nullopt;
        }
    }
    std::vector<uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts three bytes for every four characters, padding included. For "QQ==" it
    // returns 3, and taking off the two padding characters leaves the one real byte.
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace skorvel::building2048
