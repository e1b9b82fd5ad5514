// The result handed back in the record's own language: a FHIR R4 Bundle of
// type collection, one Observation per result and per input, and an
// OperationOutcome for a calculation that did not complete or a batch line
// that could not be read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

struct HandBack;

namespace fhir {

inline constexpr const char* kLoinc = "http://loinc.org";
inline constexpr const char* kUcum = "http://unitsofmeasure.org";

// The UCUM code of a unit as the programs write it ("mL/(min·1.73 m²)" is
// "mL/min/{1.73_m2}"); none for a unit outside the table. A result without a
// unit is a score.
std::optional<std::string> UcumOf(std::string_view unit, bool result);

// A name-based identifier: the same name gives the same "urn:uuid:…", a
// version-8 UUID made of two mixed 64-bit FNV-1a hashes of the name.
std::string UuidFor(std::string_view name);

// The Bundle of a result handed back.
std::string ResultBundle(const HandBack& back, bool oneLine = false);

// What went wrong, as an OperationOutcome: `code` is the issue type
// ("processing" for a calculation that did not complete, "invalid" or
// "too-long" for a batch line), `line` the batch line's number, when one.
std::string Outcome(std::string_view code, std::string_view diagnostics,
                    std::optional<std::size_t> line, bool oneLine = false);

}  // namespace fhir
}  // namespace calc
