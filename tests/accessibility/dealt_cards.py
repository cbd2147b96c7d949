"""The cards as the game names them in Polish, and the dealt table read from a file, for the
tests that listen to the game: the expected words are worked out here, apart from the game,
so a wrong name or a wrong Polish form in the game shows as a difference."""

SUITS = {1: "trefl", 2: "karo", 3: "kier", 4: "pik"}
RANKS = {1: "as", 2: "dwójka", 3: "trójka", 4: "czwórka", 5: "piątka", 6: "szóstka",
         7: "siódemka", 8: "ósemka", 9: "dziewiątka", 10: "dziesiątka", 11: "walet",
         12: "dama", 13: "król"}
SETS = {1: "asów", 2: "dwójek", 3: "trójek", 4: "czwórek", 5: "piątek", 6: "szóstek",
        7: "siódemek", 8: "ósemek", 9: "dziewiątek", 10: "dziesiątek", 11: "waletów",
        12: "dam", 13: "króli"}


def card_name(card):
    """A card (suit, rank) as said: "dama kier"."""
    return f"{RANKS[card[1]]} {SUITS[card[0]]}"


def read_piles(path):
    """The fifteen piles of a dealt table, bottom card first, from a file of one pile a line
    ("suit.rank suit.rank ..."); the piles after the last line are empty."""
    with open(path) as f:
        piles = [[tuple(int(x) for x in c.split(".")) for c in line.split()] for line in f]
    return piles + [[] for _ in range(15 - len(piles))]
