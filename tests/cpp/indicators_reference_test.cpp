// Compares the computations with an independent reference written in Python
// and numpy (tests/python/indicators_reference.py) on a few thousand random
// closes: bit for bit where the reference uses the same arithmetic order,
// within 1e-12 relative where it uses numpy's own reductions.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "mirovak/indicators/bands.hpp"
#include "mirovak/indicators/momentum.hpp"
#include "mirovak/indicators/moving_average.hpp"
#include "series_expectations.hpp"

namespace mirovak::indicators {
namespace {

namespace fs = std::filesystem;
using test_support::expect_series;
using test_support::within_relative;

const fs::path reference_script = fs::path(__FILE__).parent_path().parent_path() / "python" / "indicators_reference.py";

// Random walk with flat stretches (zero changes exercise the RSI's loss rule).
std::vector<double> random_closes(std::size_t count, double start, double step, std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> change(0.0, step);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<double> closes;
    double close = start;
    for (std::size_t i = 0; i < count; ++i) {
        if (percent(generator) >= 10) close = std::abs(close + change(generator));
        closes.push_back(close);
    }
    return closes;
}

using ReferenceSeries = std::map<std::string, std::vector<std::vector<double>>>;  // key "request kind"

// Runs the reference script; an empty result means Python or numpy is missing.
ReferenceSeries run_reference(const std::vector<double>& closes, const std::vector<std::string>& requests) {
    const fs::path directory = fs::temp_directory_path();
    const std::string stem = "mirovak_indicators_" + std::to_string(::getpid());
    const fs::path input = directory / (stem + "_closes.txt");
    const fs::path output = directory / (stem + "_reference.txt");
    {
        std::ofstream file(input);
        char text[64];
        for (double close : closes) {
            std::snprintf(text, sizeof text, "%a\n", close);
            file << text;
        }
    }
    std::string command = "python3 '" + reference_script.string() + "' '" + input.string() + "' '" +
                          output.string() + "'";
    for (const std::string& request : requests) command += " " + request;
    const int status = std::system(command.c_str());
    ReferenceSeries result;
    if (status == 0) {
        std::ifstream file(output);
        std::string line;
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string request, kind, value;
            fields >> request >> kind;
            std::vector<double> series;
            while (fields >> value) series.push_back(std::strtod(value.c_str(), nullptr));
            result[request + " " + kind].push_back(std::move(series));
        }
    }
    fs::remove(input);
    fs::remove(output);
    return result;
}

bool numpy_available() {
    return std::system("python3 -c 'import numpy' >/dev/null 2>&1") == 0;
}

std::vector<std::uint64_t> integers(const std::string& text) {
    std::vector<std::uint64_t> values;
    std::istringstream fields(text);
    std::string field;
    while (std::getline(fields, field, ',')) values.push_back(std::stoull(field));
    return values;
}

TEST(IndicatorsReference, MatchesAnIndependentNumpyComputation) {
    if (!numpy_available()) GTEST_SKIP() << "python3 with numpy is needed for the reference";
    const std::vector<std::string> requests{
        "sma:1",      "sma:2",       "sma:20",       "sma:200",      "sma:3001",        "ema:1",
        "ema:12",     "ema:50",      "ema:3001",     "rsi:1",        "rsi:14",          "rsi:100",
        "rsi:3000",   "macd:12,26,9", "macd:1,1,1",  "macd:26,12,9", "macd:5,35,3000",  "macd:3,7,2990",
        "bollinger:20,2", "bollinger:5,-1.5", "bollinger:1,2", "bollinger:3001,2"};
    struct Data {
        const char* label;
        std::vector<double> closes;
    };
    const std::vector<Data> datasets{{"prices near 100", random_closes(3000, 100.0, 0.8, 1)},
                                     {"prices near 1e8", random_closes(3000, 1e8, 0.37, 2)}};
    for (const Data& data : datasets) {
        SCOPED_TRACE(data.label);
        const ReferenceSeries reference = run_reference(data.closes, requests);
        ASSERT_FALSE(reference.empty()) << "the reference script failed";
        for (const std::string& request : requests) {
            const std::string name = request.substr(0, request.find(':'));
            const std::string arguments = request.substr(request.find(':') + 1);
            const auto& exact = reference.at(request + " exact");
            if (name == "sma" || name == "ema" || name == "rsi") {
                const std::uint64_t period = integers(arguments)[0];
                const Series actual = name == "sma"   ? sma(data.closes, period)
                                      : name == "ema" ? calculate_ema(data.closes, period)
                                                      : rsi(data.closes, period);
                expect_series(actual, exact.at(0), {}, request);
                if (name == "sma") {
                    expect_series(actual, reference.at(request + " close").at(0), within_relative(1e-12), request);
                }
            } else if (name == "macd") {
                const auto periods = integers(arguments);
                const MacdSeries lines = macd(data.closes, periods[0], periods[1], periods[2]);
                expect_series(lines.macd, exact.at(0), {}, request + " macd");
                expect_series(lines.signal, exact.at(1), {}, request + " signal");
                expect_series(lines.histogram, exact.at(2), {}, request + " histogram");
            } else {
                const std::uint64_t period = std::stoull(arguments.substr(0, arguments.find(',')));
                const double multiplier = std::stod(arguments.substr(arguments.find(',') + 1));
                const BandSeries bands = bollinger(data.closes, period, multiplier);
                const auto& close = reference.at(request + " close");
                const Series* series[] = {&bands.middle, &bands.upper, &bands.lower};
                for (std::size_t k = 0; k < 3; ++k) {
                    expect_series(*series[k], exact.at(k), {}, request + " band " + std::to_string(k));
                    expect_series(*series[k], close.at(k), within_relative(1e-12),
                                  request + " band " + std::to_string(k));
                }
            }
        }
    }
}

}  // namespace
}  // namespace mirovak::indicators
