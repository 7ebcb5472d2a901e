// kestro-sim library part: the runner used by the tool and the scenario tests.
