#include "fhir.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "hand_off.h"
#include "json.h"
#include "number_text.h"

namespace calc::fhir {
namespace {

// Every unit the programs write, with its UCUM code.
struct UnitCode {
    const char* unit;
    const char* ucum;
};
constexpr UnitCode kUnits[] = {
    {"cm", "cm"},
    {"m", "m"},
    {"m²", "m2"},
    {"kg", "kg"},
    {"mg", "mg"},
    {"mL", "mL"},
    {"mL/min", "mL/min"},
    {"mL/(min·1.73 m²)", "mL/min/{1.73_m2}"},
    {"g/L", "g/L"},
    {"g/dL", "g/dL"},
    {"mg/L", "mg/L"},
    {"mg/dL", "mg/dL"},
    {"mg²/dL²", "mg2/dL2"},
    {"mmol/L", "mmol/L"},
    {"µmol/L", "umol/L"},
    {"mm/h", "mm/h"},
    {"mmHg", "mm[Hg]"},
    {"kPa", "kPa"},
    {"℃", "Cel"},
    {"℉", "[degF]"},
    {"岁", "a"},
    {"次/分", "/min"},
    {"个", "{count}"},
    {"分", "{score}"},
};

// FNV-1a, then a finishing mix so that names that differ in one letter
// differ in every digit.
std::uint64_t Hash(std::string_view text, std::uint64_t hash) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return hash;
}

std::string Hex(std::uint64_t value, int digits) {
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    }
    return out;
}

void CodeableText(json::Writer& w, std::string_view key, std::string_view text) {
    w.Key(key).BeginObject().Key("text").String(text).EndObject();
}

void Quantity(json::Writer& w, double value, std::string_view unit, bool result) {
    w.Key("valueQuantity").BeginObject();
    w.Key("value").Number(value);
    if (auto code = UcumOf(unit, result)) {
        w.Key("unit").String(unit.empty() ? std::string_view(*code) : unit);
        w.Key("system").String(kUcum);
        w.Key("code").String(*code);
    } else if (!unit.empty()) {
        w.Key("unit").String(unit);
    }
    w.EndObject();
}

void Notes(json::Writer& w, const std::vector<std::string>& notes) {
    if (notes.empty()) return;
    w.Key("note").BeginArray();
    for (const std::string& note : notes) w.BeginObject().Key("text").String(note).EndObject();
    w.EndArray();
}

void BeginObservation(json::Writer& w, const std::string& url, std::string_view status) {
    w.BeginObject();
    w.Key("fullUrl").String(url);
    w.Key("resource").BeginObject();
    w.Key("resourceType").String("Observation");
    w.Key("status").String(status);
}

void Subject(json::Writer& w, const HandBack& back) {
    if (back.patient && !back.patient->empty()) {
        w.Key("subject").BeginObject().Key("display").String(*back.patient).EndObject();
    }
    w.Key("effectiveDateTime").String(back.clicked);
    w.Key("device")
        .BeginObject()
        .Key("display")
        .String(back.program + " " + back.version)
        .EndObject();
}

}  // namespace

std::optional<std::string> UcumOf(std::string_view unit, bool result) {
    if (unit.empty()) {
        if (result) return "{score}";
        return std::nullopt;
    }
    for (const UnitCode& u : kUnits) {
        if (unit == u.unit) return u.ucum;
    }
    return std::nullopt;
}

std::string UuidFor(std::string_view name) {
    const std::uint64_t high = Hash(name, 0xcbf29ce484222325ULL);
    const std::uint64_t low = Hash(name, 0x84222325cbf29ce4ULL ^ high);
    // Version 8 (a name-based layout of our own), variant 10.
    const std::uint64_t a = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x8000ULL;
    const std::uint64_t b = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    return "urn:uuid:" + Hex(a >> 32, 8) + "-" + Hex((a >> 16) & 0xFFFF, 4) + "-" +
           Hex(a & 0xFFFF, 4) + "-" + Hex(b >> 48, 4) + "-" + Hex(b & 0xFFFFFFFFFFFFULL, 12);
}

std::string ResultBundle(const HandBack& back, bool oneLine) {
    // The entries' names: the result as our JSON hands it back, so that the
    // same result always has the same identifiers.
    const std::string name = ResultJson(back, true);
    std::vector<std::string> inputUrls;
    for (std::size_t i = 0; i < back.inputs.size(); ++i) {
        inputUrls.push_back(UuidFor(name + "#input" + std::to_string(i)));
    }
    std::vector<std::string> cautions;
    for (const HandedInput& in : back.inputs) {
        if (!in.caution.empty()) cautions.push_back(in.label + "：" + in.caution);
    }
    const std::string status = cautions.empty() ? "final" : "preliminary";

    json::Writer w(oneLine);
    w.BeginObject();
    w.Key("resourceType").String("Bundle");
    const bool request = back.request && !back.request->empty();
    if (request) w.Key("identifier").BeginObject().Key("value").String(*back.request).EndObject();
    w.Key("type").String("collection");
    w.Key("timestamp").String(back.clicked);
    w.Key("entry").BeginArray();

    // The results: a result without a value (a band, a class) is the
    // interpretation of the result before it.
    for (std::size_t i = 0; i < back.results.size(); ++i) {
        const RecordLine& r = back.results[i];
        std::vector<std::string> interpretations;
        if (r.value) {
            for (std::size_t k = i + 1; k < back.results.size() && !back.results[k].value; ++k) {
                interpretations.push_back(back.results[k].label + "：" + back.results[k].text);
            }
        } else if (i > 0) {
            continue;  // told with the result before it
        }
        BeginObservation(w, UuidFor(name + "#result" + std::to_string(i)), status);
        if (request) {
            w.Key("basedOn").BeginArray().BeginObject();
            w.Key("identifier").BeginObject().Key("value").String(*back.request).EndObject();
            w.EndObject().EndArray();
        }
        w.Key("code").BeginObject();
        if (const auto code = back.codes.find(r.key); code != back.codes.end()) {
            w.Key("coding").BeginArray().BeginObject();
            w.Key("system").String(kLoinc);
            w.Key("code").String(code->second.code);
            w.Key("display").String(code->second.display);
            w.EndObject().EndArray();
        }
        w.Key("text").String(back.heading == r.label ? r.label : back.heading + "：" + r.label);
        w.EndObject();
        Subject(w, back);
        if (r.value) {
            Quantity(w, *r.value, r.unit, true);
        } else {
            w.Key("valueString").String(r.text);
        }
        if (!interpretations.empty()) {
            w.Key("interpretation").BeginArray();
            for (const std::string& text : interpretations) {
                w.BeginObject().Key("text").String(text).EndObject();
            }
            w.EndArray();
        }
        Notes(w, cautions);
        CodeableText(w, "method", back.heading + "（" + back.source + "）");
        if (!inputUrls.empty()) {
            w.Key("derivedFrom").BeginArray();
            for (const std::string& url : inputUrls) {
                w.BeginObject().Key("reference").String(url).EndObject();
            }
            w.EndArray();
        }
        w.EndObject().EndObject();
    }

    // The inputs, as the click read them.
    for (std::size_t i = 0; i < back.inputs.size(); ++i) {
        const HandedInput& in = back.inputs[i];
        BeginObservation(w, inputUrls[i], in.caution.empty() ? "final" : "preliminary");
        w.Key("code").BeginObject();
        w.Key("text").String(in.label.empty() ? in.key : in.label);
        w.EndObject();
        Subject(w, back);
        if (in.text.empty()) {
            CodeableText(w, "dataAbsentReason", "未填写");
        } else if (in.kind == KeyKind::Check) {
            w.Key("valueBoolean").Bool(in.text == "true");
        } else if (in.kind == KeyKind::Number) {
            if (auto value = StrictValue(in.text)) {
                Quantity(w, *value, in.unit, false);
            } else {
                w.Key("valueString").String(in.text);
            }
        } else {
            w.Key("valueString").String(in.says.empty() ? in.text : in.says);
        }
        if (!in.caution.empty()) Notes(w, {in.caution});
        w.EndObject().EndObject();
    }
    w.EndArray();
    w.EndObject();
    return w.Text();
}

std::string Outcome(std::string_view code, std::string_view diagnostics,
                    std::optional<std::size_t> line, bool oneLine) {
    json::Writer w(oneLine);
    w.BeginObject();
    w.Key("resourceType").String("OperationOutcome");
    w.Key("issue").BeginArray().BeginObject();
    w.Key("severity").String("error");
    w.Key("code").String(code);
    w.Key("diagnostics")
        .String(line ? "第 " + std::to_string(*line) + " 行：" + std::string(diagnostics)
                     : std::string(diagnostics));
    w.EndObject().EndArray();
    w.EndObject();
    return w.Text();
}

}  // namespace calc::fhir
