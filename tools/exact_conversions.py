#!/usr/bin/env python3
"""Exact results of unit conversions, for tests/core/conversions_test.cpp.

Usage: python3 tools/exact_conversions.py

Models a conversion with exact rational arithmetic, independently of the
core's code: each factor is the double nearest to its decimal; the text is
parsed in extended precision; the product is rounded to extended and then to
a double; the quotient by the To factor is rounded to extended (64-bit
significand, nearest, ties to even); the quotient's exact decimal expansion
gives fifteen digits (a 16th digit of 5 or more goes away from zero) in the
general layout. Prints the test's table rows and the bits of the quotients
whose eighteen digits the test checks.

The core finds the 18 digits by a three-step scaling that can be a unit or
so off in the 18th digit, so a case whose exact digits 16 to 18 lie within
three units of the rounding boundary (497 to 503) is refused rather than
printed: its 15-digit text would depend on that last unit.
"""
from fractions import Fraction
import sys

# Each table: (name, [(decimal factor as written, symbol), ...]) in row order.
TABLES = {
    "LinearUnits": [
        ("1", "mm"), ("10", "cm"), ("1000", "M"), ("1e6", "KM"), ("25.4", '"'),
        ("304.8", "ft"), ("914.4", "yd"), ("1609344", "mile"), ("1853184", "nmile"),
        ("1828.8", "fathom"),
    ],
    "AreaUnits": [
        ("1", "sq mm"), ("100", "sq cm"), ("1e6", "sq M"), ("1e12", "sq KM"),
        ("645.16", "sq inch"), ("92903.04", "sq ft"), ("836127.36", "sq yd"),
        ("4046856422.4", "Acre"), ("1e10", "Hectare"), ("2589988110336", "sq Mile"),
    ],
    "VolumeUnits": [
        ("1", "Cu mm"), ("1000", "Cu cm"), ("1e9", "Cu M"), ("16387.064", "Cu inch"),
        ("28316847", "Cu ft"), ("764554869", "Cu yd"), ("1000", "ml"), ("1e6", "Litre"),
        ("568261", "Pint"), ("3785000", "US Gal"), ("4546090", "Imp Gal"),
    ],
    "MassUnits": [
        ("1", "gm"), ("1000", "Kg"), ("28.34952", "oz"), ("453.592", "lb"),
    ],
    "TorqueUnits": [
        # "ozf-in" is this program's own symbol for the ounce-force inch.
        ("1e-7", "d-cm"), ("9.80665", "Kgf-M"), ("1", "NM"), ("0.007061552", "ozf-in"),
        ("0.1129848", "lbf-in"), ("1.355818", "lbf-ft"),
    ],
    "PressureUnits": [
        ("1", "bar"), ("0.033863879", '" Hg'), ("0.0013332237", "mm Hg"), ("0.01", "kPa"),
        ("0.068947829", "PSI"), ("9.8060366e-5", "mm H2O"), ("0.00249082", '" H2O'),
        ("1e-5", "N/sq M"), ("0.981", "kgf/sq cm"), ("9.81e-5", "kgf/sq M"),
    ],
}

EXT_BITS, EXT_MIN_QUANTUM = 64, -16445    # smallest extended subnormal 2^-16445
DBL_BITS, DBL_MIN_QUANTUM = 53, -1074
DBL_LIMIT = Fraction(2) ** 1024            # a double rounded to this overflowed


def floor_log2(x):
    """e with 2^e <= x < 2^(e+1), x a positive Fraction."""
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def round_binary(x, bits, min_quantum):
    """x rounded to `bits` significant bits, nearest, ties to even, with
    gradual underflow below the normal range."""
    if x == 0:
        return Fraction(0)
    sign, m = (-1, -x) if x < 0 else (1, x)
    quantum = Fraction(2) ** max(floor_log2(m) - bits + 1, min_quantum)
    q, r = divmod(m, quantum)          # q integer, r a Fraction below quantum
    if 2 * r > quantum or (2 * r == quantum and q % 2 == 1):
        q += 1
    return sign * q * quantum


def ext(x):
    return round_binary(x, EXT_BITS, EXT_MIN_QUANTUM)


def dbl(x):
    return round_binary(x, DBL_BITS, DBL_MIN_QUANTUM)


def ext_power_of_ten(n):
    return ext(Fraction(10) ** n)


def parse(text, sep):
    """The parse's value rule for [sign] digits [sep digits] [E [sign] digits]."""
    s = text.strip(" ")
    negative = s.startswith("-")
    s = s.lstrip("+-")
    exponent = 0
    for letter in "Ee":
        if letter in s:
            s, e = s.split(letter)
            exponent = int(e) if e.lstrip("+-") else 0
    whole, _, fraction = s.partition(sep)
    assert (whole + fraction).isdigit(), text
    n = Fraction(int(whole + fraction))
    k = exponent - len(fraction)
    m = abs(k)
    if k <= -5120:
        n = Fraction(0)
    else:
        # Three steps, each power correctly rounded and each step rounded.
        for power in (m % 32, 32 * ((m // 32) % 16), 512 * (m // 512)):
            if power:
                n = ext(n * ext_power_of_ten(power) if k > 0 else n / ext_power_of_ten(power))
    return -n if negative else n


def decimal_exponent(x):
    """E with 10^(E-1) <= x < 10^E, x a positive Fraction."""
    e = len(str(x.numerator)) - len(str(x.denominator))
    while Fraction(10) ** e <= x:
        e += 1
    while Fraction(10) ** (e - 1) > x:
        e -= 1
    return e


def eighteen_digits(q):
    """The exact 18-digit scaling of |q| and its E."""
    e = decimal_exponent(abs(q))
    return abs(q) * Fraction(10) ** (18 - e), e


def round_half_even(x):
    n, r = divmod(x, 1)
    return n + 1 if r > Fraction(1, 2) or (r == Fraction(1, 2) and n % 2) else n


class TooCloseToCall(Exception):
    pass


def layout(q, sep):
    """Fifteen digits of q's exact value in the general layout."""
    if q == 0:
        return "0"
    scaled, e = eighteen_digits(q)
    last_three = scaled % 1000
    if Fraction(497) <= last_three <= Fraction(503):
        raise TooCloseToCall(f"digits 16-18 are {float(last_three)}")
    d = int(scaled // 1000)                         # first 15 digits
    if int(scaled // 100) % 10 >= 5:                # 16th digit
        d += 1
    if d == 10**15:
        d, e = 10**14, e + 1
    digits = str(d).rstrip("0")
    n = len(digits)
    if e > 15 or e < -3:
        text = digits[0] + (sep + digits[1:] if n > 1 else "") + "E" + str(e - 1)
    elif e <= 0:
        text = "0" + sep + "0" * -e + digits
    else:
        text = digits[:e] + "0" * (e - n) + (sep + digits[e:] if n > e else "")
    return ("-" if q < 0 else "") + text


NUDGE = {}   # (table, row) -> a factor to use instead, to see that a slip shows


def factor(table, row):
    if (table, row) in NUDGE:
        return NUDGE[(table, row)]
    return Fraction(float(TABLES[table][row][0]))   # float() rounds correctly


def quotient(table, text, frm, to, sep="."):
    product = dbl(ext(parse(text, sep) * factor(table, frm)))
    assert abs(product) < DBL_LIMIT, "overflow"
    return ext(product / factor(table, to))


def convert(table, text, frm, to, sep="."):
    return layout(quotient(table, text, frm, to, sep), sep)


def extended_bits(x):
    """(signExponent, significand) of a normal extended value."""
    sign = 0x8000 if x < 0 else 0
    m = abs(x)
    e = floor_log2(m)
    significand = m / Fraction(2) ** (e - 63)
    assert significand.denominator == 1 and 2**63 <= significand < 2**64
    return sign | (e + 16383), int(significand)


# The worked examples the program is held to, to show the model right.
EXAMPLES = [
    ("LinearUnits", "1.00", 2, 0, "1000"),
    ("AreaUnits", "1.0", 2, 0, "1000000"),
    ("VolumeUnits", "1.0", 3, 1, "16.387064"),
    ("MassUnits", "1.0", 2, 0, "28.34952"),
    ("TorqueUnits", "1.0", 2, 4, "8.85074806522647"),
    ("PressureUnits", "1.0", 4, 2, "51.715124026073"),
    ("LinearUnits", "1", 4, 0, "25.4"),
    ("LinearUnits", "1", 0, 4, "0.0393700787401575"),
    ("LinearUnits", "1", 7, 6, "1760"),
    ("LinearUnits", "1", 8, 3, "1.853184"),
    ("LinearUnits", "-5", 5, 2, "-1.524"),
    ("AreaUnits", "1", 7, 8, "0.40468564224"),
    ("VolumeUnits", "1", 9, 7, "3.785"),
    ("AreaUnits", "1", 9, 0, "2589988110336"),
    ("LinearUnits", "1", 0, 7, "6.21371192237334E-7"),
    ("TorqueUnits", "1", 0, 2, "1E-7"),
    ("TorqueUnits", "1", 2, 0, "10000000"),
    ("PressureUnits", "1", 0, 7, "100000"),
    ("TorqueUnits", "1", 4, 3, "15.9999954684183"),
    ("PressureUnits", "1E308", 0, 7, "1E313"),
    ("LinearUnits", "0.1", 2, 2, "0.1"),
    ("LinearUnits", "1E-320", 0, 0, "9.99988867182683E-321"),
    ("LinearUnits", "1,5", 4, 0, "38,1", ","),
    ("TorqueUnits", "1,5", 0, 2, "1,5E-7", ","),
]

# The quotients behind the whole-conversion examples and their digit strings D.
DIGIT_EXAMPLES = [
    ("InchToMillimetre", "LinearUnits", 4, 0, 253999999999999986, "25.4"),
    ("SquareMileToSquareMillimetre", "AreaUnits", 9, 0, 258998811033600000, "2589988110336"),
    ("DyneCentimetreToNewtonMetre", "TorqueUnits", 0, 2, 999999999999999955, "1E-7"),
    ("NewtonMetreToPoundForceInch", "TorqueUnits", 2, 4, 885074806522647323, "8.85074806522647"),
    ("PsiToMmMercury", "PressureUnits", 4, 2, 517151240260730478, "51.715124026073"),
    ("MillimetreToMile", "LinearUnits", 0, 7, 621371192237333970, "6.21371192237334E-7"),
]

# Conversions that use every row's factor as From and as To at least once,
# together with the examples above: (row name, table, text, from, to, separator).
CASES = [
    ("AFathomIsSixFeet", "LinearUnits", "1", 9, 5, "."),
    ("YardsToFathomsHalveTheCount", "LinearUnits", "-2.5", 6, 9, "."),
    ("CentimetresToNauticalMiles", "LinearUnits", "12345.678", 1, 8, "."),
    ("KilometresToCentimetresWithAComma", "LinearUnits", "12345,678", 3, 1, ","),
    ("ASquareFootIs144SquareInches", "AreaUnits", "1", 5, 4, "."),
    ("ASquareYardIsNineSquareFeet", "AreaUnits", "1", 6, 5, "."),
    ("SquareInchesToSquareCentimetres", "AreaUnits", "-2.5", 4, 1, "."),
    ("HectaresToAcres", "AreaUnits", "1", 8, 7, "."),
    ("SquareKilometresToSquareMiles", "AreaUnits", "1", 3, 9, "."),
    ("SquareMillimetresToSquareMetres", "AreaUnits", "12345.678", 0, 2, "."),
    ("SquareCentimetresToSquareYardsWithAComma", "AreaUnits", "12345,678", 1, 6, ","),
    ("SquareMilesToSquareKilometres", "AreaUnits", "1", 9, 3, "."),
    ("ACubicYardIs27CubicFeet", "VolumeUnits", "1", 5, 4, "."),
    ("CubicFeetToCubicInches", "VolumeUnits", "1", 4, 3, "."),
    ("CubicMetresToCubicYards", "VolumeUnits", "1", 2, 5, "."),
    ("LitresToImperialGallons", "VolumeUnits", "1", 7, 10, "."),
    ("ImperialGallonsToPints", "VolumeUnits", "1", 10, 8, "."),
    ("PintsToUsGallons", "VolumeUnits", "-2.5", 8, 9, "."),
    ("MillilitresToCubicMillimetres", "VolumeUnits", "-2.5", 6, 0, "."),
    ("ACubicCentimetreIsAMillilitre", "VolumeUnits", "12345,678", 1, 6, ","),
    ("CubicMillimetresToCubicMetres", "VolumeUnits", "12345.678", 0, 2, "."),
    ("PoundsToOunces", "MassUnits", "1", 3, 2, "."),
    ("KilogramsToPounds", "MassUnits", "1", 1, 3, "."),
    ("GramsToKilogramsWithAComma", "MassUnits", "12345,678", 0, 1, ","),
    ("KilogramForceMetresToPoundForceFeet", "TorqueUnits", "1", 1, 5, "."),
    ("PoundForceFeetToKilogramForceMetres", "TorqueUnits", "12345.678", 5, 1, "."),
    ("OunceForceInchesToNewtonMetres", "TorqueUnits", "-2.5", 3, 2, "."),
    ("InchesMercuryToInchesWater", "PressureUnits", "1", 1, 6, "."),
    ("MmMercuryToInchesMercury", "PressureUnits", "1", 2, 1, "."),
    ("KilopascalsToPsi", "PressureUnits", "1", 3, 4, "."),
    ("MmWaterToKilogramForcePerSquareMetre", "PressureUnits", "1", 5, 9, "."),
    ("InchesWaterToMmWater", "PressureUnits", "-2.5", 6, 5, "."),
    ("NewtonsPerSquareMetreToKilopascals", "PressureUnits", "12345.678", 7, 3, "."),
    ("KilogramForcePerSquareCentimetreToBar", "PressureUnits", "1", 8, 0, "."),
    ("KilogramForcePerSquareMetreToPerSquareCentimetreWithAComma", "PressureUnits", "12345,678", 9, 8, ","),
]


def cpp_text(s):
    return 'u"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    for table, text, frm, to, expected, *sep in EXAMPLES:
        got = convert(table, text, frm, to, *sep)
        assert got == expected, (table, text, frm, to, got, expected)
    for _, table, frm, to, digits, text in DIGIT_EXAMPLES:
        scaled, _ = eighteen_digits(quotient(table, "1", frm, to))
        assert round_half_even(scaled) == digits, (table, frm, to, float(scaled))
        assert convert(table, "1", frm, to) == text

    # Every factor as From and as To, in a case that is no row to itself.
    used = {(c[0], r, role) for c in EXAMPLES if c[2] != c[3] for r, role in ((c[2], "from"), (c[3], "to"))}
    used |= {(c[1], r, role) for c in CASES for r, role in ((c[3], "from"), (c[4], "to"))}
    missing = [(t, r, role) for t, rows in TABLES.items() for r in range(len(rows))
               for role in ("from", "to") if (t, r, role) not in used]
    assert not missing, missing

    # A factor one part in 10^9 off changes some text where it is From and
    # some text where it is To.
    rows = [(c[0], c[1], c[2], c[3], *c[5:]) for c in EXAMPLES if c[2] != c[3]] + [c[1:] for c in CASES]
    texts = [convert(*c) for c in rows]
    for t, entries in TABLES.items():
        for r in range(len(entries)):
            NUDGE[(t, r)] = factor(t, r) * (1 + Fraction(1, 10**9))
            for role in (2, 3):
                assert any(c[0] == t and c[role] == r and convert(*c) != text
                           for c, text in zip(rows, texts)), (t, r, role)
            del NUDGE[(t, r)]

    failed = False
    print("// Conversion rows")
    for name, table, text, frm, to, sep in CASES:
        try:
            result = convert(table, text, frm, to, sep)
        except TooCloseToCall as e:
            print(f"// refused {name}: {e}", file=sys.stderr)
            failed = True
            continue
        symbols = TABLES[table]
        print(f'ConversionCase{{"{name}", {table}, {cpp_text(text)}, {frm}, {to}, '
              f"u'{sep}', {cpp_text(result)}, {cpp_text(symbols[frm][1])}, {cpp_text(symbols[to][1])}}},")
    print("// Quotient bits")
    for name, table, frm, to, digits, text in DIGIT_EXAMPLES:
        se, sig = extended_bits(quotient(table, "1", frm, to))
        print(f'DigitsCase{{"{name}", {table}, {frm}, {to}, 0x{se:04x}, 0x{sig:016x}u, '
              f'{digits}u, {cpp_text(text)}}},')
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
