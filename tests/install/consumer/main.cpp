// Converts with the installed FWLUnitConverter and stores and reads a
// setting with the installed FWLRegistry; exits 0 when both answer right.
#include <fwl/registry.h>
#include <fwl/unit_converter.h>

#include <cstdio>

int main() {
    fwl::UnitConverter converter;
    converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32.0);
    const double fahrenheit = converter.ConvertValue(100.0, "Celsius", "Fahrenheit", "Temperature");

    fwl::Registry registry;
    registry.SetCompanyName("Fenwood Labs");
    registry.SetConfigName("FwlConsumer");
    const bool saved = registry.SaveKey("212", "Results", "Boiling");
    const std::string read = registry.GetKey("Results", "Boiling", "");

    std::printf("%g %d %s\n", fahrenheit, saved, read.c_str());
    return fahrenheit == 212.0 && saved && read == "212" ? 0 : 1;
}
