#!/usr/bin/env python3
"""The parse rule done exactly, for the expectations of
tests/core/numbertext_boundaries_test.cpp.

Usage: python3 tools/exact_parse.py TEXT [SEPARATOR]
Prints the extended value's bits as "0xSEXP, 0xSIGNIFICAND", or FAILS.

Models the rule with exact rational arithmetic, sharing nothing with the
core: every digit makes N = round(round(N * 10) + digit); the scale k is the
exponent less the fraction digits; N is scaled in up to three steps by
correctly rounded powers of ten (10^(m mod 32), 10^(32 ((m div 32) mod 16)),
10^(512 (m div 512))), each step rounded to 64 significant bits, nearest,
ties to even, with subnormals down to 2^-16445; k <= -5120 gives zero.
"""
import sys
from fractions import Fraction as F
import math

EMIN = -16382          # smallest normal 2^-16382
MAXE = 16383           # largest exponent
INF = 'inf'

def rnd(x):
    if x == INF: return INF
    if x == 0: return F(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if F(2)**e > a: e -= 1
    # 2^e <= a < 2^(e+1)
    e = max(e, EMIN)
    unit = F(2)**(e - 63)
    q = a / unit
    fl = q.numerator // q.denominator
    rem = q - fl
    if rem > F(1,2) or (rem == F(1,2) and fl % 2 == 1): fl += 1
    r = fl * unit
    if r >= F(2)**(MAXE+1): return INF
    return sign * r

def mul(a, b): return INF if a == INF or b == INF else rnd(a*b)
def div(a, b): return INF if a == INF else rnd(a/b)

P1 = [rnd(F(10)**i) for i in range(32)]
P32 = [rnd(F(10)**(32*i)) for i in range(16)]
P512 = [rnd(F(10)**(512*i)) for i in range(10)]

def scale(v, k):
    m = abs(k); lo, mi, hi = m % 32, (m // 32) % 16, m // 512
    for p, use in ((P1[lo], lo), (P32[mi], mi), (P512[hi], hi)):
        if use:
            v = mul(v, p) if k > 0 else div(v, p)
    return v

def digits_value(ds, switch_exp=None):
    # switch_exp: from 2^switch_exp on only times ten, to see what a switch
    # placed there would change
    n = F(0)
    for c in ds:
        if n == INF: return INF
        if switch_exp is not None and n >= F(2)**switch_exp:
            n = mul(n, 10)
        else:
            t = mul(n, 10)
            n = INF if t == INF else rnd(t + int(c))
    return n

def parse(text, sep='.', switch_exp=None, limit=5120):
    s = text.lstrip(' ')
    neg = False
    if s[:1] in '+-':
        neg = s[0] == '-'; s = s[1:]
    i = 0
    while i < len(s) and s[i].isdigit() and s[i] in '0123456789': i += 1
    intd = s[:i]; s = s[i:]
    frac = ''
    any_ = len(intd) > 0
    if s[:1] == sep:
        any_ = True; s = s[1:]
        i = 0
        while i < len(s) and s[i] in '0123456789': i += 1
        frac = s[:i]; s = s[i:]
    if not any_: return None
    ex = 0
    if s[:1] in ('e', 'E'):
        s = s[1:]; eneg = False
        if s[:1] in '+-': eneg = s[0] == '-'; s = s[1:]
        i = 0
        while i < len(s) and s[i] in '0123456789' and ex < 500:
            ex = ex*10 + int(s[i]); i += 1
        s = s[i:]
        if eneg: ex = -ex
    s = s.lstrip(' ')
    if s: return None
    n = digits_value(intd + frac, switch_exp)
    if n == INF: return None
    k = ex - len(frac)
    v = F(0) if k <= -limit else scale(n, k)
    if v == INF: return None
    return (neg, v)

def bits(v):
    # (signExponent, significand) of a finite non-negative value
    if v == 0: return (0, 0)
    e = v.numerator.bit_length() - v.denominator.bit_length()
    if F(2)**e > v: e -= 1
    if e < EMIN:
        q = v / F(2)**(EMIN-63)
        assert q.denominator == 1
        return (0, q.numerator)
    q = v / F(2)**(e-63)
    assert q.denominator == 1 and 2**63 <= q.numerator < 2**64
    return (e + 16383, q.numerator)

def show(text, sep='.', **kw):
    r = parse(text, sep, **kw)
    if r is None: return 'FAILS'
    neg, v = r
    se, m = bits(v)
    if neg: se |= 0x8000
    return '0x%04x, 0x%016x' % (se, m)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    print(show(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else "."))
