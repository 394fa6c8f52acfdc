"""What the host program's checks share: a failed check is printed and
counted, not raised, so one run reports every fault it finds; and the SVG
transforms of the pictures the labelling job draws."""
import re

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)
    return ok


def compose(m, n):
    """m followed by n: SVG's parent-then-child order is compose(child, parent)."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (A * a + C * b, B * a + D * b, A * c + C * d, B * c + D * d, A * e + C * f + E, B * e + D * f + F)


def parse_transform(text):
    """The matrix of an SVG transform attribute of matrix(...) and translate(...) steps."""
    m = (1, 0, 0, 1, 0, 0)
    for kind, args in re.findall(r"(matrix|translate)\(([^)]*)\)", text or ""):
        v = [float(x) for x in args.replace(",", " ").split()]
        t = tuple(v) if kind == "matrix" else (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        m = compose(t, m)
    return m


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]
