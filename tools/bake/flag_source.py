"""Frames a country's flag in the game's style."""
import xml.etree.ElementTree as ET

from svg_source import SVG, Picture

VIEW_BOX = (-70, -54, 140, 108)
PLACE = {"x": "-64", "y": "-48", "width": "128", "height": "96"}


def read_flag(path):
    flag = ET.parse(path).getroot()
    if "viewBox" not in flag.attrib:
        flag.set("viewBox", f"0 0 {flag.attrib['width']} {flag.attrib['height']}")
    flag.attrib.update(PLACE, preserveAspectRatio="none")

    root = ET.Element(f"{{{SVG}}}svg", viewBox=" ".join(map(str, VIEW_BOX)), preserveAspectRatio="none")
    ET.SubElement(ET.SubElement(root, f"{{{SVG}}}clipPath", id="frame"), f"{{{SVG}}}rect", PLACE, rx="16")
    ET.SubElement(root, f"{{{SVG}}}g", {"clip-path": "url(#frame)"}).append(flag)
    ET.SubElement(root, f"{{{SVG}}}rect", {**PLACE, "class": "line ink8"}, rx="16")
    return Picture(f"flag/{path.stem.upper()}", VIEW_BOX, {}, ET.tostring(root))
