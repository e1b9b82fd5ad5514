"""Walking an application's tree as a screen reader meets it over the
accessibility bus: shared by the checks that read the programs there."""


def children(obj):
    try:
        return [c for c in obj if c is not None]
    except Exception:
        return []


def descendants(obj):
    for child in children(obj):
        yield child
        yield from descendants(child)
