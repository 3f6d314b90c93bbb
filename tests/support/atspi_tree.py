"""The game's objects as the accessibility bus hands them to a screen reader."""
import pyatspi


def walk(obj):
    """The object and every one below it, depth first."""
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def game():
    """The game's application object on the bus."""
    return next(a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Orbwire")
