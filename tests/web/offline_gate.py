"""The connectivity gate follows the browser's network: offline emulated in a game brings the
no-connection popup once the gate's two seconds are up; online again, it goes."""
import sys

from game_page import Browser, DevToolsError, open_game, run


def network(page, online):
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions",
              {"offline": not online, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    page.wait_for(f"navigator.onLine === {'true' if online else 'false'}")


def test(url, log):
    with Browser(log=log) as browser:
        game = open_game(browser, url)
        game.to_first_room()
        if game.place("popUp"):
            raise DevToolsError("the no-connection popup shows while online")
        network(game.page, online=False)
        game.drive("wait 2100")
        if not game.place("popUp"):
            raise DevToolsError("no popup 2.1 s after the browser went offline")
        network(game.page, online=True)
        game.drive("idle")
        if game.place("popUp"):
            raise DevToolsError("the popup stays after the browser is online again")
    return "offline: the no-connection popup; online again: it went"


if __name__ == "__main__":
    sys.exit(run(test))
