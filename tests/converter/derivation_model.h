#pragma once

// A deliberately naive model of how a category set stores a conversion: a
// vector scanned from front to back, exactly the one-pass walk the indexed
// implementation must reproduce. Tests feed both the same sequence of adds and
// compare every record.

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

struct Record {
    std::string unit1, unit2;
    double factor = 0, offset = 0;
    bool offsetFirst = false;
    std::string key; // fixed when the record is added, like the real set's key
};

class Set {
public:
    int Add(const std::string& u1, const std::string& u2, double f, double o = 0, bool first = false) {
        if (f == 0 || u1.empty() || u2.empty() || u1 == u2)
            return 0;
        int count = 0;
        if (!Exists(u1, u2)) {
            records.push_back({u1, u2, f, o, first, Lower(u1 + "|" + u2)});
            ++count;
        }
        if (o == 0)
            count += Derive(u1, u2, f);
        if (!Exists(u2, u1)) {
            records.push_back({u2, u1, 1 / f, o == 0 ? 0.0 : -o, !first, Lower(u2 + "|" + u1)});
            ++count;
        }
        if (o == 0)
            count += Derive(u2, u1, 1 / f);
        return count;
    }

    std::vector<Record> records;

private:
    static std::string Lower(std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    bool Exists(const std::string& u1, const std::string& u2) const {
        const std::string key = Lower(u1 + "|" + u2);
        for (const auto& r : records) {
            if (r.key == key)
                return true;
        }
        return false;
    }
    int Derive(const std::string& u1, const std::string& u2, double f) {
        int count = 0;
        const std::size_t n = records.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Record c = records[i];
            if (c.unit1 == u2 && c.unit2 != u1 && c.offset == 0 && !Exists(u1, c.unit2)) {
                records.push_back({u1, c.unit2, c.factor * f, 0, false, Lower(u1 + "|" + c.unit2)});
                ++count;
            }
            if (c.unit2 == u1 && c.unit1 != u2 && c.offset == 0 && !Exists(c.unit1, u2)) {
                records.push_back({c.unit1, u2, c.factor * f, 0, false, Lower(c.unit1 + "|" + u2)});
                ++count;
            }
        }
        return count;
    }
};

} // namespace model
