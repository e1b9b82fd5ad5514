// The FHIR Bundle of a calculation checked against the JSON hand-back of the
// same click: every result and input is there with its value, its UCUM unit
// and its cautions, codes only where expected, every reference resolves
// inside the Bundle, and the same click gives the same Bundle. With
// CALC_FHIR_OUT naming a folder, each Bundle is also written there, for the
// check against FHIR's published schema.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "fhir.h"
#include "hand_off.h"
#include "json.h"

namespace calc::testing {

struct BundleCase {
    std::string name;               // the file's name under CALC_FHIR_OUT
    std::vector<std::string> args;  // as on the command line: --method, --set, --patient, ...
    std::map<std::string, std::string> loinc = {};  // result key -> the LOINC code it must carry
};

inline const calc::Computation kBundleTime{"Test", "1.0.0", "2026-12-14 09:30",
                                           "2026-12-14T09:30:05+08:00"};

inline const calc::json::Value* Find(const calc::json::Value& v, const std::string& path) {
    const calc::json::Value* at = &v;
    std::size_t from = 0;
    while (at && from <= path.size()) {
        const std::size_t dot = path.find('.', from);
        const std::string key = path.substr(from, dot == std::string::npos ? dot : dot - from);
        at = at->Member(key);
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return at;
}

inline std::string StringAt(const calc::json::Value& v, const std::string& path) {
    const calc::json::Value* at = Find(v, path);
    return at && at->kind == calc::json::Value::Kind::String ? at->string : std::string();
}

inline calc::json::Value ParsedOrFail(const std::string& text) {
    auto parsed = calc::json::Parse(text);
    if (auto* error = std::get_if<calc::json::ParseError>(&parsed)) {
        ADD_FAILURE() << error->what << " at " << error->line << ":" << error->column << "\n"
                      << text;
        return {};
    }
    return std::get<calc::json::Value>(std::move(parsed));
}

inline void WriteForSchema(const std::string& name, const std::string& text) {
    const char* folder = std::getenv("CALC_FHIR_OUT");
    if (!folder || !*folder) return;
    std::ofstream(std::string(folder) + "/" + name + ".json", std::ios::binary) << text;
}

// Every unit a calculation's keys name has its UCUM code.
inline void ExpectEveryUnitInTheTable(const calc::ProgramCalculations& program) {
    for (const calc::Calculation& c : program.methods) {
        for (const calc::HandKey& key : c.keys) {
            if (key.kind != calc::KeyKind::Number || key.unit.empty()) continue;
            EXPECT_TRUE(calc::fhir::UcumOf(key.unit, false))
                << c.method << ": " << key.key << " in " << key.unit;
        }
    }
}

inline void CheckBundle(const calc::ProgramCalculations& program, const BundleCase& test) {
    SCOPED_TRACE(test.name);
    auto parsed = calc::ParseCommandLine(test.args);
    ASSERT_TRUE(std::holds_alternative<calc::Invocation>(parsed));
    auto read = calc::ReadHandIn(std::get<calc::Invocation>(parsed), program, std::nullopt);
    if (auto* error = std::get_if<calc::UsageError>(&read)) FAIL() << error->message;
    const calc::HandIn& in = std::get<calc::HandIn>(read);

    const calc::Computed asJson = calc::Compute(in, kBundleTime);
    ASSERT_FALSE(asJson.reminder) << *asJson.reminder;
    calc::Computation at = kBundleTime;
    at.fhir = true;
    const calc::Computed asFhir = calc::Compute(in, at);
    ASSERT_FALSE(asFhir.reminder);
    EXPECT_EQ(calc::Compute(in, at).json, asFhir.json) << "the same click, another Bundle";
    WriteForSchema(test.name, asFhir.json);

    const calc::json::Value back = ParsedOrFail(asJson.json);
    const calc::json::Value bundle = ParsedOrFail(asFhir.json);
    EXPECT_EQ(StringAt(bundle, "resourceType"), "Bundle");
    EXPECT_EQ(StringAt(bundle, "type"), "collection");
    EXPECT_EQ(StringAt(bundle, "timestamp"), kBundleTime.clickedIso);
    EXPECT_EQ(StringAt(bundle, "identifier.value"), in.request.value_or(""));

    // The entries by their full URLs, each a well-formed and distinct UUID.
    const std::regex uuid(
        "urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-8[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::map<std::string, const calc::json::Value*> byUrl;
    std::vector<const calc::json::Value*> observations;
    const calc::json::Value* entries = bundle.Member("entry");
    ASSERT_TRUE(entries);
    for (const calc::json::Value& entry : entries->items) {
        const std::string url = StringAt(entry, "fullUrl");
        EXPECT_TRUE(std::regex_match(url, uuid)) << url;
        EXPECT_TRUE(byUrl.emplace(url, entry.Member("resource")).second) << "twice: " << url;
        const calc::json::Value* resource = entry.Member("resource");
        ASSERT_TRUE(resource);
        EXPECT_EQ(StringAt(*resource, "resourceType"), "Observation");
        EXPECT_EQ(StringAt(*resource, "effectiveDateTime"), kBundleTime.clickedIso);
        EXPECT_EQ(StringAt(*resource, "subject.display"), in.patient.value_or(""));
        observations.push_back(resource);
    }
    const auto observationOf = [&](const std::string& text) -> const calc::json::Value* {
        for (const calc::json::Value* o : observations) {
            if (StringAt(*o, "code.text") == text) return o;
        }
        return nullptr;
    };
    const auto notesOf = [](const calc::json::Value& o) {
        std::vector<std::string> notes;
        if (const calc::json::Value* list = o.Member("note")) {
            for (const calc::json::Value& n : list->items) notes.push_back(StringAt(n, "text"));
        }
        return notes;
    };

    // The inputs: each with its value and unit as handed back, its caution as a note.
    std::vector<std::string> cautions;
    std::set<std::string> inputUrls;
    for (const calc::json::Value& input : back.Member("inputs")->items) {
        const std::string label = StringAt(input, "label");
        SCOPED_TRACE(label);
        const calc::json::Value* o = observationOf(label);
        ASSERT_TRUE(o);
        for (const auto& [url, resource] : byUrl) {
            if (resource == o) inputUrls.insert(url);
        }
        const calc::json::Value* value = input.Member("value");
        const std::string unit = StringAt(input, "unit");
        const std::string text = StringAt(input, "text");
        if (text.empty()) {
            EXPECT_EQ(StringAt(*o, "dataAbsentReason.text"), "未填写");
        } else if (value->kind == calc::json::Value::Kind::Number) {
            EXPECT_EQ(Find(*o, "valueQuantity.value")->number, value->number);
            if (!unit.empty()) {
                EXPECT_EQ(StringAt(*o, "valueQuantity.system"), calc::fhir::kUcum);
                EXPECT_EQ(StringAt(*o, "valueQuantity.code"), *calc::fhir::UcumOf(unit, false));
            }
        } else if (value->kind == calc::json::Value::Kind::Bool) {
            EXPECT_EQ(Find(*o, "valueBoolean")->boolean, value->boolean);
        } else {
            EXPECT_FALSE(StringAt(*o, "valueString").empty());
        }
        const calc::json::Value* caution = input.Member("caution");
        if (caution->kind == calc::json::Value::Kind::String) {
            cautions.push_back(label + "：" + caution->string);
            EXPECT_EQ(notesOf(*o), std::vector<std::string>{caution->string});
            EXPECT_EQ(StringAt(*o, "status"), "preliminary");
        } else {
            EXPECT_TRUE(notesOf(*o).empty());
            EXPECT_EQ(StringAt(*o, "status"), "final");
        }
    }
    EXPECT_EQ(back.Member("needsCheck")->boolean, !cautions.empty());

    // The results: values and units as handed back, a band as the
    // interpretation of the value before it, derived from every input.
    std::size_t resultObservations = 0;
    const calc::json::Value* lastValued = nullptr;
    for (const calc::json::Value& result : back.Member("results")->items) {
        const std::string key = StringAt(result, "key");
        SCOPED_TRACE(key);
        const calc::json::Value* value = result.Member("value");
        if (value->kind != calc::json::Value::Kind::Number) {
            ASSERT_TRUE(lastValued) << "a band with no value before it";
            const calc::json::Value* told = lastValued->Member("interpretation");
            ASSERT_TRUE(told);
            bool found = false;
            for (const calc::json::Value& i : told->items) {
                found = found || StringAt(i, "text") ==
                                     StringAt(result, "label") + "：" + StringAt(result, "text");
            }
            EXPECT_TRUE(found);
            continue;
        }
        ++resultObservations;
        // Named as the summary names the calculation (its first line), then the result.
        const std::string label = StringAt(result, "label");
        const std::string summary = StringAt(back, "summary");
        const std::string heading = summary.substr(0, summary.find('\n'));
        const calc::json::Value* o =
            observationOf(heading == label ? label : heading + "：" + label);
        ASSERT_TRUE(o) << heading << "：" << label;
        ASSERT_TRUE(o->Member("derivedFrom"));
        lastValued = o;
        EXPECT_EQ(StringAt(*o, "status"), cautions.empty() ? "final" : "preliminary");
        EXPECT_EQ(Find(*o, "valueQuantity.value")->number, value->number);
        const std::string unit = StringAt(result, "unit");
        ASSERT_TRUE(calc::fhir::UcumOf(unit, true)) << unit;
        EXPECT_EQ(StringAt(*o, "valueQuantity.code"), *calc::fhir::UcumOf(unit, true));
        EXPECT_EQ(StringAt(*o, "valueQuantity.system"), calc::fhir::kUcum);
        EXPECT_EQ(notesOf(*o), cautions);
        EXPECT_NE(StringAt(*o, "method.text").find(StringAt(back, "source")), std::string::npos);
        const calc::json::Value* basedOn = o->Member("basedOn");
        if (in.request) {
            ASSERT_TRUE(basedOn && basedOn->items.size() == 1);
            EXPECT_EQ(StringAt(basedOn->items[0], "identifier.value"), *in.request);
        } else {
            EXPECT_FALSE(basedOn);
        }
        const auto loinc = test.loinc.find(key);
        const calc::json::Value* coding = Find(*o, "code.coding");
        if (loinc == test.loinc.end()) {
            EXPECT_FALSE(coding) << "a code where none was expected";
        } else {
            ASSERT_TRUE(coding && coding->items.size() == 1);
            EXPECT_EQ(StringAt(coding->items[0], "system"), calc::fhir::kLoinc);
            EXPECT_EQ(StringAt(coding->items[0], "code"), loinc->second);
        }
        std::set<std::string> derived;
        for (const calc::json::Value& ref : o->Member("derivedFrom")->items) {
            const std::string url = StringAt(ref, "reference");
            EXPECT_TRUE(byUrl.count(url)) << "does not resolve: " << url;
            derived.insert(url);
        }
        EXPECT_EQ(derived, inputUrls);
    }
    EXPECT_GT(resultObservations, 0u);
    EXPECT_EQ(observations.size(), resultObservations + back.Member("inputs")->items.size());
}

}  // namespace calc::testing
